pub struct IoBufs<'a, 'b>(&'b mut [IoSlice<'a>]);
