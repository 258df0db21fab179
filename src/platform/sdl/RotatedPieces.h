#pragma once
// Rotated pieces for SDL's software renderer. A rotated copy there scales, rotates and
// blends a fresh surface on every draw; tiles keep their angle while they move, so each
// piece is rotated once (by SDL itself, into a transparent layer) and then only blended,
// tinted as drawn. Keyed by texture, source part, drawn size, angle and mirroring. Tinted
// or faded pieces drawn straight into the frame are blended by TintedBlend, as SDL would.
// A piece is kept only once the same key comes back on the next frame: a picture that turns
// all the time (the result screen's rays) is drawn by SDL straight, at its exact angle, and
// never fills the cache. The pieces kept never hold more than their byte budget.

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

class RotatedPieces {
 public:
  // `frame`: the surface a software renderer made with SDL_CreateSoftwareRenderer draws
  // into; a window's renderer finds its window's surface itself.
  // `budgetBytes`: what the kept pieces may hold in all; 0 picks one from the target's size.
  explicit RotatedPieces(SDL_Renderer* renderer, SDL_Surface* frame = nullptr, std::size_t budgetBytes = 0);
  ~RotatedPieces();
  RotatedPieces(const RotatedPieces&) = delete;
  RotatedPieces& operator=(const RotatedPieces&) = delete;

  // Draws `tex` (its colour and alpha set) as SDL_RenderCopyExF would; false when this
  // renderer is not the software one or the piece is too large to keep.
  bool Draw(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, float angle, bool mirrored);
  // Blends a plain rectangle (a white texture tinted by `tint`, as SDL would stretch and
  // blend it) straight into the frame: SDL stretches its texture one pixel at a time, which
  // for a full-screen dimmer costs a frame tens of milliseconds. False when the frame is out
  // of reach or the tint is opaque white (SDL's plain copy).
  bool FillIntoFrame(const SDL_Rect& place, SDL_Color tint);
  void EndFrame();
  void Clear();
  // `tex` is about to be destroyed.
  void Forget(SDL_Texture* tex);
  // What the kept pieces hold (their textures and pixels), and how many there are.
  std::size_t bytes() const { return bytes_; }
  std::size_t pieces() const { return pieces_.size(); }
  std::size_t budget() const { return budget_; }

 private:
  struct Piece {
    SDL_Texture* texture = nullptr;
    int left = 0, top = 0;  // where the drawn rectangle's corner sits in the piece
    int size = 0;           // of the layer it was rotated in
    int width = 0, height = 0;  // of the kept part
    long long lastUsed = 0;
    std::vector<Uint32> pixels;  // the kept part, ARGB8888
    std::vector<Uint32> tinted;  // premultiplied with `tint`, once drawn tinted
    SDL_Color tint{255, 255, 255, 255};
  };
  using Key = std::tuple<SDL_Texture*, int, int, int, int, float, float, float, bool>;
  static std::size_t BytesOf(const Piece& p);
  Piece Make(SDL_Texture* tex, const SDL_Rect& src, float w, float h, float angle, bool mirrored);
  // Frees the pieces least recently drawn, never this frame's, until `more` bytes fit;
  // false when they cannot.
  bool MakeRoom(std::size_t more);
  std::map<Key, Piece>::iterator Drop(std::map<Key, Piece>::iterator it);
  void Crop(Piece& p);
  // Blends a tinted piece straight into the frame; false when the renderer is not drawing
  // into a frame this can reach.
  bool BlendIntoFrame(Piece& p, const SDL_Rect& place, SDL_Color tint);
  SDL_Surface* Frame() const;

  SDL_Renderer* renderer_;
  SDL_Surface* frameSurface_ = nullptr;
  bool software_ = false;
  std::map<Key, Piece> pieces_;
  std::map<Key, long long> asked_;  // not kept yet: the frame each was last drawn
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  long long frame_ = 0;
};

}  // namespace engine::sdl
