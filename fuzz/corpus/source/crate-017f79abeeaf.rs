    pub struct fid {
        pub fid_len: ::c_ushort,
        pub fid_data0: ::c_ushort,
        pub fid_data: [::c_char; ::MAXFIDSZ as usize],
    }
