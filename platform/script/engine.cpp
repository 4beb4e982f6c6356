#include "platform/script/engine.h"

#include "platform/script/private/interpreter.h"

namespace nivora::script {

Engine::Engine(EngineOptions options) : impl_(std::make_unique<Interpreter>(options)) {}
Engine::~Engine() = default;

void Engine::AddNamedItem(std::string_view name, std::shared_ptr<Object> item, bool global_members) {
  impl_->AddNamedItem(name, std::move(item), global_members);
}
void Engine::SetMessageBoxHandler(MessageBoxHandler handler) { impl_->message_box = std::move(handler); }
void Engine::SetProcessLauncher(std::shared_ptr<ProcessLauncher> launcher) { impl_->launcher = std::move(launcher); }
void Engine::SetStepLimit(std::uint64_t steps) { impl_->options.step_limit = steps; }
bool Engine::Run(std::string_view text) { return impl_->Run(text); }
bool Engine::Check(std::string_view text) { return impl_->Check(text); }
std::optional<Value> Engine::Evaluate(std::string_view expression) { return impl_->Evaluate(expression); }
std::optional<Value> Engine::Call(std::string_view name, std::vector<Value> args) {
  return impl_->CallGlobal(name, std::move(args));
}
std::optional<Value> Engine::Global(std::string_view name) const { return impl_->GlobalValue(name); }
const ScriptError& Engine::last_error() const { return impl_->last_error(); }
std::size_t Engine::cached_texts() const { return impl_->cached_texts(); }

}  // namespace nivora::script
