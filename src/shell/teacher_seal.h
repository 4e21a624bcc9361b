// SPDX-License-Identifier: GPL-3.0-or-later
// The run's work functions sealed for the teacher: with the teacher's public
// key, the bench draws from the system's random source, and every work
// function it uses goes into the journal as a sealed record only.
#pragma once

#include <QObject>
#include <string>

#include "teacher/teacher_keys.h"

namespace journal_store {
class JournalSession;
}
namespace model {
class Bench;
}

namespace shell {

class TeacherSeal : public QObject {
  Q_OBJECT

 public:
  // From now on `bench` draws its work functions from the system's random
  // source (its current one drawn anew), and the current one is sealed into
  // `session` at once, and again for the new series of a journal opened or
  // imported.
  TeacherSeal(model::Bench& bench, journal_store::JournalSession& session, teacher::PublicKey key,
              QObject* parent = nullptr);

  // The run's random identifier, the same in every record it seals.
  const std::string& runId() const { return runId_; }

  // Seals the bench's work function for the journal's current series (after
  // each change of the work function and its new series).
  void sealCurrent();

 private:
  model::Bench& bench_;
  journal_store::JournalSession& session_;
  teacher::PublicKey key_;
  std::string runId_;
};

}  // namespace shell
