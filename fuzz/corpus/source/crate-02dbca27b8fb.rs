    pub struct ptsstat {
        #[cfg(any(freebsd12, freebsd13, freebsd14))]
        pub dev: u64,
        #[cfg(not(any(freebsd12, freebsd13, freebsd14)))]
        pub dev: u32,
        pub devname: [::c_char; SPECNAMELEN as usize + 1],
    }
