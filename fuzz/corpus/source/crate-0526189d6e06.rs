    pub struct sockaddr_ndrv {
        pub snd_len: ::c_uchar,
        pub snd_family: ::c_uchar,
        pub snd_name: [::c_uchar; 16]      // IFNAMSIZ from if.h
    }
