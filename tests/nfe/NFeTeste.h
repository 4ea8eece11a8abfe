#pragma once
// Support for the NF-e tests: a representative complete document to start from, schema validation of a written
// document against the published layout's schemas, and real enveloped signatures made by the project's signer
// (TDFeSSL) with a company certificate made for the run, which xmlsec1 then verifies on its own.

#include "dfe/DFeSSL.h"
#include "nfe/model/NFe.h"
#include "nfe/model/NFeW.h"
#include "tests/support/AssinaturaTeste.h"
#include "tests/support/EscritaTeste.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace tavoren::nfe::teste {

// The layout's schema folder (PL_009_V4) in the source tree's schemas/ folder.
QString PastaSchemasNFe();

// Empty when `xml` is valid against `schema` (a file of the schema folder); otherwise the validator's messages.
// A missing folder or schema file is reported as an error, never as valid.
QString ErrosSchema(const QString& xml, const QString& schema = QStringLiteral("nfe_v4.00.xsd"));

using test::AssinaturaTeste;

// The document written with the empty signature block and signed by the run's certificate ('' when either step
// fails).
QString NFeAssinada(TNFe& nfe);

// The message of the EVUVuDFeException that `f` raises, '' when it raises none.
QString MensagemDeErro(const std::function<void()>& f);

// Reads DigestValue, SignatureValue and X509Certificate of a signed document into `assinatura`.
void LerAssinatura(const QString& xmlAssinado, TSignature& assinatura);

// A complete document of layout 4.00 in homologation: issuer in São Paulo under the normal regime, one taxed item
// (ICMS 00, PIS and COFINS 01) with matching totals, no freight, one cash payment. Model 55 has a company
// recipient; model 65 has no recipient and carries the QR code and the key look-up address.
TNFe NFeCompleta(int modelo = 55);

// Appends a taxed item like the first one (number = position) and adds its values to the totals.
TDetCollectionItem& AdicionarItem(TNFe& nfe, const QString& codigo, double quantidade, double valorUnitario);

// What the writer gave for a document: its result, the XML text and the alerts.
using Escrita = tavoren::teste::TEscrito;

// Writes `nfe` with a writer that `ajustar` may set up first.
Escrita Escrever(TNFe& nfe, const std::function<void(TNFeW&)>& ajustar = {});

// A valid access key of model `modelo` for the test issuer (`numero` varies it).
QString ChaveTeste(int modelo, int numero);

// The writer's table of documents: each case fills a complete document (NFeCompleta of its model) its own way,
// covering the recipients, references, transports, billing, payments and closing groups.
struct CasoDocumento {
    const char* nome;
    int modelo;
    std::function<void(TNFe&)> preencher;
};
std::vector<CasoDocumento> CasosDocumento();

// The writer's tables of items: each case fills the first item of a complete model-55 document; `esperado` is a
// piece of the item as written. Every ICMS situation and CSOSN, the other item taxes, the product details.
struct CasoItem {
    const char* nome;
    std::function<void(TNFe&, TDetCollectionItem&)> preencher;
    const char* esperado;
};
std::vector<CasoItem> CasosIcms();
std::vector<CasoItem> CasosOutrosImpostos();
std::vector<CasoItem> CasosDetalhesProduto();

} // namespace tavoren::nfe::teste
