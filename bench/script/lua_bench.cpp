// The yardstick: the same loops as script_bench.cpp, in Lua 5.4 (compiled once, run each turn).
#include <benchmark/benchmark.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

void RunLua(benchmark::State& state, const char* text) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (luaL_loadstring(L, text) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  for (auto _ : state) {
    lua_pushvalue(L, -1);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
  }
  lua_close(L);
}

void BM_LuaLoopArithmetic(benchmark::State& state) {
  RunLua(state, "local x = 0\nfor i = 1, 1000000 do\n  x = (x + i * 3) % 1000\nend\nresult = x\n");
}
BENCHMARK(BM_LuaLoopArithmetic)->Unit(benchmark::kMillisecond);

void BM_LuaLoopStrings(benchmark::State& state) {
  RunLua(state,
         "local s = ''\nfor i = 1, 1000000 do\n  s = s .. 'ab'\n  if #s > 64 then s = '' end\nend\nresult = s\n");
}
BENCHMARK(BM_LuaLoopStrings)->Unit(benchmark::kMillisecond);

void BM_LuaLoopArray(benchmark::State& state) {
  RunLua(state,
         "local a = {}\nfor i = 0, 999 do a[i + 1] = 0 end\nfor i = 1, 1000000 do\n  local j = i % 1000\n"
         "  a[j + 1] = a[j + 1] + 1\nend\nresult = a[8]\n");
}
BENCHMARK(BM_LuaLoopArray)->Unit(benchmark::kMillisecond);

void BM_LuaLoopDictionary(benchmark::State& state) {
  RunLua(state,
         "local d = {}\nfor i = 1, 1000000 do\n  local k = i % 1000\n  d[k] = (d[k] or 0) + 1\nend\n"
         "result = d[7]\n");
}
BENCHMARK(BM_LuaLoopDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
