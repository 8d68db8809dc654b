    pub struct ptrace_coredump {
        pub pc_fd: ::c_int,
        pub pc_flags: u32,
        pub pc_limit: ::off_t,
    }
