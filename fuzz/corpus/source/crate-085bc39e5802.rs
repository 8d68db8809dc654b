    pub struct in_addr {
        pub s_addr: u32,
    }
