#pragma once
// The kind of a discount authorisation request (descpv.descpvtipo): for the whole order (0, stored 'P') or for one
// line (1, stored 'I').

#include <QString>

namespace tavoren {

enum class TTipoAutorizacaoDesconto { tadPedido, tadItem };

// 'P' or 'I'.
QString ConverterTipoAutorizacaoDescontoTexto(TTipoAutorizacaoDesconto Tipo);

} // namespace tavoren
