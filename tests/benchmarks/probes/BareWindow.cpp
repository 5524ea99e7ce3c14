// The least that a program can do to show a frame through SDL: the yardstick for the game's start.
#include <SDL.h>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 640, 960, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
