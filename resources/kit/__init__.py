"""What the sources share: ways to declare outputs, the palette, shapes and SVG drawing."""
