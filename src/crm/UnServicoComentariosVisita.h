#pragma once
// The comments on a visit: written by a supervisor, answered once by the visit's seller, deleted by their author,
// and the notices the main window lists for the logged-in user. A comment takes a new number from
// seq_visita_comentario at every save, the first and the answer alike, so an answered comment comes first in the
// list. Every write runs on the caller's connection and joins its transaction, or runs in one of its own.

#include "crm/UnServicoVisitas.h"
#include "framework/data/ComandoSQL.h"

namespace tavoren {

inline constexpr const char* kComentarioJaRespondido =
    "Este comentário já foi respondido ou excluído em outra estação. A lista de comentários foi atualizada.";

// A new comment of `Autor` on the visit (server time). Its number.
int IncluirComentarioVisita(TDatabase& Banco, int Visita, int Autor, const QString& Texto);
// The answer of `Usuario` to comment `Comentario`: taken only while the comment is unanswered, so of two
// workstations answering it at once one answer is kept and the other refused (EVisita, kComentarioJaRespondido).
// The comment's new number.
int ResponderComentarioVisita(TDatabase& Banco, int Comentario, int Usuario, const QString& Texto);
// The comment, when `Autor` wrote it. False when nothing was deleted.
bool ExcluirComentarioVisita(TDatabase& Banco, int Comentario, int Autor);
// The answer opened by the comment's author from the main window.
void MarcarRespostaLida(TDatabase& Banco, int Comentario);

// The notices of the main window for a user, newest number first: "C" the unanswered comments on the visits the
// user scheduled or served, "R" the unread answers to the user's own comments. Columns tipo, vc_id,
// vc_visitas_cod, vc_c_usuparcod, cliente, razao, data, de.
TTrechoSQL SQLAvisosComentariosVisita(int Usuario);

} // namespace tavoren
