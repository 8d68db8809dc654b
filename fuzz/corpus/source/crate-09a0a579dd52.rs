    pub struct timespec {
        pub tv_sec: time_t,
        pub tv_nsec: c_long,
    }
