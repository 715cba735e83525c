"""Draws triangles with the game's shading, through OpenGL ES and without a window."""

import ctypes
import io
import os
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as xml
from ctypes import byref, c_float, c_int, c_void_p

import numpy as np
from PIL import Image

SPRITES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites"
SVG = "{http://www.w3.org/2000/svg}"

VERTEX_SHADER = b"""#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 uv;
uniform mat4 camera;
uniform vec4 eye, color, tiling, style;  // style: outline, unlit, gloss, transparent
out vec4 tint;
out vec3 shine;
out vec2 texel;
void main() {
  vec3 n = normalize(normal), v = normalize(eye.xyz - position), l = normalize(vec3(-0.35, 0.70, 0.62));
  float lit = smoothstep(-0.30, 0.65, dot(n, l)) * paint.a;
  vec3 light = mix(vec3(0.80, 0.68, 0.82), vec3(1.0, 0.99, 0.97), lit) * mix(vec3(0.74, 0.62, 0.76), vec3(1), paint.a);
  float rim = 0.10 * pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
  float gloss = 0.35 * style.z * pow(max(dot(n, normalize(l + v)), 0.0), 24.0);
  tint = color * vec4(style.x > 0.0 ? vec3(1) : paint.rgb * mix(light, vec3(1), style.y), 1);
  shine = vec3(rim + gloss) * paint.a * (1.0 - style.y);
  texel = vec2(uv.x * tiling.x, 1.0 - (1.0 - uv.y) * tiling.y);
  gl_Position = camera * vec4(position + n * style.x, 1);
}"""
FRAGMENT_SHADER = b"""#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 style;
in vec4 tint;
in vec3 shine;
in vec2 texel;
out vec4 pixel;
void main() {
  vec4 surface = tint * texture(picture, texel);
  pixel = vec4(surface.rgb + shine, mix(1.0, surface.a, style.w));
}"""

TEXTURE_2D, RGBA, UNSIGNED_BYTE, FLOAT, TRIANGLES = 0x0DE1, 0x1908, 0x1401, 0x1406, 4
DEPTH_TEST, CULL_FACE, BLEND, FRONT, BACK = 0x0B71, 0x0B44, 0x0BE2, 0x0404, 0x0405
VERTEX_STAGE, FRAGMENT_STAGE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA = 0x8B31, 0x8B30, 0x0302, 0x0303
MIN_FILTER, TRILINEAR, COLOR_AND_DEPTH = 0x2801, 0x2703, 0x4100
SUPERSAMPLING = 2


def channels(color):
    return [byte / 255 for byte in bytes.fromhex((color + "ff")[:8])]


def sprite(name):
    """A sprite's picture, from a file of its own or from a sheet."""
    path = SPRITES / f"{name}.svg"
    sheet = path.parent.with_suffix(".svg")
    if path.exists():
        source = path.read_bytes()
    else:
        root = xml.parse(sheet).getroot() if sheet.exists() else xml.Element("svg")
        symbol = root.find(f"{SVG}symbol[@id='{path.stem}']")
        if symbol is None:
            sys.exit(f"no sprite {name}")
        width, height = symbol.get("viewBox").split()[2:]
        root.attrib.update(width=width, height=height, viewBox=f"0 0 {width} {height}")
        xml.SubElement(root, f"{SVG}use", href=f"#{path.stem}", width=width, height=height)
        source = xml.tostring(root)
    png = subprocess.run(["rsvg-convert"], input=source, stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def open_context(width, height):
    os.environ.setdefault("EGL_PLATFORM", "surfaceless")
    os.environ.setdefault("LP_NUM_THREADS", "2")
    egl = ctypes.CDLL("libEGL.so.1")
    for function in (egl.eglGetDisplay, egl.eglCreatePbufferSurface, egl.eglCreateContext):
        function.restype = c_void_p

    def attributes(*pairs):
        return (c_int * (len(pairs) + 1))(*pairs, 0x3038)

    surface_type, pbuffer, red_bits, depth_bits, version = 0x3033, 1, 0x3024, 0x3025, 0x3098
    display, config = c_void_p(egl.eglGetDisplay(None)), c_void_p()
    egl.eglInitialize(display, None, None)
    wanted = attributes(surface_type, pbuffer, red_bits, 8, depth_bits, 24)
    egl.eglChooseConfig(display, wanted, byref(config), 1, byref(c_int()))
    surface = c_void_p(egl.eglCreatePbufferSurface(display, config, attributes(0x3057, width, 0x3056, height)))
    context = c_void_p(egl.eglCreateContext(display, config, None, attributes(version, 3)))
    if not egl.eglMakeCurrent(display, surface, surface, context):
        sys.exit("no OpenGL ES 3 context")
    return ctypes.CDLL("libGLESv2.so.2")


class Painter:
    def __init__(self, width, height):
        self.size = width * SUPERSAMPLING, height * SUPERSAMPLING
        self.gl = gl = open_context(*self.size)
        self.textures = {}
        self.program = gl.glCreateProgram()
        for stage, source in (VERTEX_STAGE, VERTEX_SHADER), (FRAGMENT_STAGE, FRAGMENT_SHADER):
            shader = gl.glCreateShader(stage)
            gl.glShaderSource(shader, 1, byref(ctypes.c_char_p(source)), None)
            gl.glCompileShader(shader)
            gl.glAttachShader(self.program, shader)
        gl.glLinkProgram(self.program)
        gl.glUseProgram(self.program)
        gl.glEnable(DEPTH_TEST)
        gl.glEnable(BLEND)
        gl.glBlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA)

    def picture(self, batches, camera, eye, background):
        """Draws (corners, material) pairs: the opaque ones, then the others from far to near."""
        gl = self.gl
        gl.glDepthMask(1)
        gl.glClearColor(*map(c_float, channels(background)))
        gl.glClear(COLOR_AND_DEPTH)
        matrix = np.ascontiguousarray(camera.T, np.float32)
        gl.glUniformMatrix4fv(gl.glGetUniformLocation(self.program, b"camera"), 1, 0, c_void_p(matrix.ctypes.data))
        self._set("eye", *eye, 1)

        def order(batch):
            return bool(batch[1].get("transparent")), -np.linalg.norm(batch[0][:, :3].mean(0) - eye)

        for corners, material in sorted(batches, key=order):
            self._draw(corners, material)
        pixels = ctypes.create_string_buffer(4 * self.size[0] * self.size[1])
        gl.glReadPixels(0, 0, *self.size, RGBA, UNSIGNED_BYTE, pixels)
        return Image.frombytes("RGB", self.size, pixels.raw, "raw", "RGBX", 0, -1).reduce(SUPERSAMPLING)

    def _set(self, name, *values):
        self.gl.glUniform4f(self.gl.glGetUniformLocation(self.program, name.encode()), *map(c_float, values))

    def _bind(self, name):
        gl, known = self.gl, name in self.textures
        gl.glBindTexture(TEXTURE_2D, self.textures.setdefault(name, len(self.textures) + 1))
        if not known:
            image = sprite(name) if name else Image.new("RGBA", (1, 1), "white")
            gl.glTexImage2D(TEXTURE_2D, 0, RGBA, *image.size, 0, RGBA, UNSIGNED_BYTE, image.tobytes())
            gl.glGenerateMipmap(TEXTURE_2D)
            gl.glTexParameteri(TEXTURE_2D, MIN_FILTER, TRILINEAR)

    def _draw(self, corners, material):
        gl, get = self.gl, material.get
        for location, (width, offset) in enumerate([(3, 0), (3, 12), (4, 24), (2, 40)]):
            gl.glEnableVertexAttribArray(location)
            gl.glVertexAttribPointer(location, width, FLOAT, 0, 48, c_void_p(corners.ctypes.data + offset))
        gl.glDepthMask(not get("transparent"))
        (gl.glDisable if get("doubleSided") else gl.glEnable)(CULL_FACE)
        gl.glCullFace(BACK)
        self._bind(get("texture"))
        self._set("color", *channels(get("color", "ffffff")))
        self._set("tiling", *get("tiling", (1, 1)), 0, 0)
        self._set("style", 0, get("unlit", 0), get("gloss", 0), get("transparent", 0))
        gl.glDrawArrays(TRIANGLES, 0, len(corners))
        if get("outline"):
            gl.glEnable(CULL_FACE)
            gl.glCullFace(FRONT)
            self._bind(None)
            self._set("color", *channels(get("outlineColor", "5b3550")))
            self._set("style", get("outline"), 1, 0, 0)
            gl.glDrawArrays(TRIANGLES, 0, len(corners))
