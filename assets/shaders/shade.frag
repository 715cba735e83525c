// A plain veil whose colour is never darker than `darkest`, so that black dims to plum rather than to grey.
in vec4 tint;
uniform vec4 darkest;
out vec4 pixel;

void main() { pixel = vec4(max(tint.rgb, darkest.rgb * tint.a), tint.a); }
