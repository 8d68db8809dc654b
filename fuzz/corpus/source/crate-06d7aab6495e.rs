struct Perm(u32);
