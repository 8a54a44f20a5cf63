#pragma once
// Base of everything that lives in a scene (objects and components):
// identity in creation order, a name, and the destroyed mark.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Creation order; never reused in a process.
  long instanceId() const { return id_; }
  virtual const std::string& name() const = 0;
  // Destroy has been called: the object is out of every lookup and goes
  // away at the end of the frame.
  bool destroyed() const { return destroyed_; }
  std::shared_ptr<Object> SharedFromThis() { return weak_from_this().lock(); }

 protected:
  Object();
  bool destroyed_ = false;
  friend class World;

 private:
  long id_;
};

}  // namespace engine
