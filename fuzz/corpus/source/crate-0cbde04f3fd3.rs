    pub struct procstat {
        pub tpe: ::c_int,
        pub kd: ::uintptr_t,
        pub vmentries: *mut ::c_void,
        pub files: *mut ::c_void,
        pub argv: *mut ::c_void,
        pub envv: *mut ::c_void,
        pub core: ::uintptr_t,
    }
