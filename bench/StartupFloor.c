/* The floor under the game's start-up: a program linking the libraries the game links, which starts
 * SDL as the game does when it draws offscreen (the text library, a 1280x720 drawing surface and the
 * software renderer), draws one frame, and writes the line the start-up benchmark waits for. Whatever the
 * game takes beyond this is its own. */

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdio.h>

int main(void) {
    if (TTF_Init() != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    printf("DEBUG Start-up: the floor's first frame\n");
    fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
