    pub struct if_announcemsghdr {
        /// to skip over non-understood messages
        pub ifan_msglen: ::c_ushort,
        /// future binary compatibility
        pub ifan_version: ::c_uchar,
        /// message type
        pub ifan_type: ::c_uchar,
        /// index for associated ifp
        pub ifan_index: ::c_ushort,
        /// if name, e.g. "en0"
        pub ifan_name: [::c_char; ::IFNAMSIZ as usize],
        /// what type of announcement
        pub ifan_what: ::c_ushort,
    }
