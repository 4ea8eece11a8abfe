#pragma once
// Support for the CT-e tests: complete documents of each kind and modal to start from (valid against the CT-e 4.00
// schemas once written), schema validation of a written document and of its modal group, and the offsets by the
// document's state for the run of a test.

#include "cte/model/CTe.h"
#include "cte/model/CTeServicos.h"
#include "cte/model/EventoCTe.h"
#include "dfe/DFeFusoHorario.h"

#include <QString>

#include <functional>
#include <vector>

namespace tavoren::cte::teste {

// The layout's schema folder (PL_CTe_400) in the source tree's schemas/ folder.
QString PastaSchemasCTe();

// Empty when `xml` is valid against `schema` (a file of the schema folder); otherwise the validator's messages.
// A missing schema file is an error, never valid.
QString ErrosSchema(const QString& xml, const QString& schema);
// The schema of a written document's kind ("cte_v4.00.xsd" ...), of its processed form when `processado`.
QString SchemaDoDocumento(TModeloCTe modelo, bool processado = false);
// The modal group of a written document validated on its own against its modal schema (the document's schema
// skips infModal's content); empty when valid or when the document has no modal group.
QString ErrosModal(const QString& xml);

// A key of `modelo` issued by `cnpj` (valid check digit), for the documents a CT-e refers to.
QString ChaveTeste(int modelo, int numero, const QString& cnpj = QStringLiteral("33000167000101"));

// A complete document in homologation, issued in SP on 5 March 2024 at 10:20:30 by CNPJ 11222333000181, with
// cCT 12345678 (so its key is known before writing), a signature block and the QR code of its key.
// `modelo`: moCTe (with `modal`), moCTeOS (road, passenger transport), moGTVe, moCTeSimp (road).
void PreencherCTe(TCTe& cte, TModeloCTe modelo = moCTe, TdfeModal modal = mdl01, TVersaoCTe versao = ve400);
// The key PreencherCTe's document gets.
QString ChaveDoExemplo(const TCTe& cte);

// The writer's table of documents: each one of PreencherCTe's (in 4.00 unless told) adjusted its own way, holding
// only what its kind writes, so that it reads back as it was.
struct TDocumentoTeste {
    const char* nome;
    TModeloCTe modelo;
    TdfeModal modal;
    std::function<void(TCTe&)> ajustar;
};
const std::vector<TDocumentoTeste>& DocumentosTeste();

// Every CT-e event type with its detail group, the detail's schema and what fills its detail (the key, author and
// time are the caller's); the delivery and cancellation details name the protocol "135240000000017".
struct TEventoTeste {
    const char* nome;
    TdfeTipoEvento tipo;
    const char* grupo;
    const char* schema;
    std::function<void(TInfEvento&)> preencher;
};
const std::vector<TEventoTeste>& EventosTeste();

// The offsets by the document's state for the life of the object.
class FusoDoEstado {
public:
    FusoDoEstado() { dfe::TimeZoneConfGlobal().ModoDeteccao = dfe::tzDFe; }
    ~FusoDoEstado() { dfe::TimeZoneConfGlobal().ModoDeteccao = m_modo; }
    FusoDoEstado(const FusoDoEstado&) = delete;
    FusoDoEstado& operator=(const FusoDoEstado&) = delete;

private:
    dfe::TTimeZoneModoDeteccao m_modo = dfe::TimeZoneConfGlobal().ModoDeteccao;
};

} // namespace tavoren::cte::teste
