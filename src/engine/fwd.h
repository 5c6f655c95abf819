#pragma once

/// The engine's types by name, for headers that only hold references to them.
namespace engine {

class Animator;
class Archive;
class Assets;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Component;
class ComponentRegistry;
class Container;
class Engine;
class Graphic;
class Graphics;
class IClock;
class IDevice;
class IFileSystem;
class Image;
class Input;
class Localization;
class Log;
class Material;
class Mesh;
class MeshRenderer;
class Node;
class Pager;
class Painter;
class Panel;
class Preferences;
class Random;
class RectTransform;
class RenderTexture;
class Scene;
class Scenes;
class Scheduler;
class ScrollView;
class Slider;
class Text;
class Texture;
class Toggle;
class Tweens;
class Ui;
struct Screen;
struct Time;

}  // namespace engine
