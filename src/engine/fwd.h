/*
 * Lets headers refer to engine types without including their definitions, which keeps include
 * cycles away. Code that calls a member, needs a size or derives from a type must include its real
 * header.
 */
#pragma once

/// The engine's types by name, for headers that only hold references to them.
namespace engine {

class Animator;
class Archive;
class Assets;
class Audio;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Component;
class ComponentRegistry;
class Container;
class Engine;
class Graphic;
class Graphics;
// Host holds this one by pointer, for which an incomplete type is enough.
class IAdSdk;
class IAnalyticsBackEnd;
class IAudioOutput;
class IClock;
class IDevice;
class IFileSystem;
class IHttp;
class Image;
class Input;
class IStore;
class KinematicBody;
class Localization;
class Log;
class Material;
class Mesh;
class MeshRenderer;
class NavAgent;
class Navigation;
class NavSurface;
class Node;
class Pager;
class Painter;
class Panel;
class Physics;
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
class Web;
// Host and Config are defined as structs, and the keyword here matches.
struct Config;
struct Host;
struct Screen;
struct Time;

}  // namespace engine
