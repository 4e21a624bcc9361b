// SPDX-License-Identifier: GPL-3.0-or-later
// Seals through the core; the value goes nowhere but into the box.
#include "shell/teacher_seal.h"

#include "journal_store/journal_session.h"
#include "model/bench.h"
#include "teacher/drawn_work_function.h"
#include "teacher/run_id.h"
#include "teacher/sealed_record.h"
#include "toolkit/application.h"

namespace shell {

// Keeps the journal supplied with sealed records of the bench's work function: one at
// construction, one at each fileChanged, and one whenever sealCurrent() is called. The bench's
// source is replaced before the first seal, so that the record holds a value drawn from the new
// source.
TeacherSeal::TeacherSeal(model::Bench& bench, journal_store::JournalSession& session,
                         teacher::PublicKey key, QObject* parent)
    : QObject(parent), bench_(bench), session_(session), key_(key), runId_(teacher::newRunId()) {
  bench_.drawFrom(&teacher::drawHiddenWorkFunction);
  sealCurrent();
  connect(&session_, &journal_store::JournalSession::fileChanged, this,
          toolkit::guarded([this] { sealCurrent(); }));
}

void TeacherSeal::sealCurrent() {
  // The seed and series are read at the moment of the call, so a new series must be started before
  // sealing for it.
  const teacher::WorkFunctionRecord record{runId_, session_.seed(), session_.journal().series(),
                                           bench_.workFunction(), bench_.workFunctionOrigin()};
  session_.seal(runId_, teacher::sealRecord(record, key_));
}

}  // namespace shell
