#pragma once
// The CT-e component's list of documents, the document-list frame (dfe/DFeColecaoDocumentos.h) filled with the
// CT-e's model, writer and reader. Each Conhecimento holds one document; the list generates, signs, validates, saves
// and loads documents; the sending requests take the signed XML from it and write the authority's protocol into
// each document's model. What is the CT-e's own: the element signed by the document's own kind, the QR code after
// signing, the modal group's schema beside the kind's, the folders, where a text's documents end and the DACTE.

#include "cte/model/CTe.h"
#include "cte/model/CTeException.h"
#include "cte/xml/CTeR.h"
#include "cte/xml/CTeW.h"
#include "dfe/DFeColecaoDocumentos.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace tavoren::cte {

class TConfiguracoesCTe;
class TConhecimentos;
class TVUVuCTe;

class Conhecimento : public dfe::TDocumentoDFe<Conhecimento, TConhecimentos> {
public:
    using Excecao = EVUVuCTeException;

    explicit Conhecimento(TConhecimentos& lista);

    TCTe CTe;
    TCTeW CTeW{CTe};
    TCTeR CTeR{CTe};

    int GetcStat() const { return CTe.procCTe.cStat; }
    QString GetProtocolo() const { return CTe.procCTe.nProt; }
    bool GetConfirmado() const; // protocol 100 or 150
    bool GetProcessado() const;
    QString GetNumID() const; // the access key: the digits of infCte's Id
    // The document's kind by its own fields: mod, and tpCTe 5 or 6 for the simplified CT-e.
    TModeloCTe Modelo() const;

    // Signing (the frame's Assinar) signs infCte, then sets the QR code (outside the signed element).
    // Validates the modal group (a normal, substitute or simplified CT-e; a CT-e OS by road other than
    // passengers) against its modal schema, then the document against its kind's schema; raises
    // EVUVuCTeException with ErroValidacao (or ErroValidacaoCompleto when the configuration shows schema errors).
    void Validar();
    // The name is the key + "-cte.xml".
    QString CalcularPathArquivo();
    // The linked layout's ImprimirDACTE with this document; without one EVUVuCTeException "Componente DACTE não
    // associado." (the program links none).
    void Imprimir();

private:
    friend class dfe::TDocumentoDFe<Conhecimento, TConhecimentos>;

    // What the frame asks of the family.
    TCTeW& Escritor() { return CTeW; }
    TCTeR& Leitor() { return CTeR; }
    const QString& IdDocumento() const { return CTe.infCTe.Id; }
    int& CodigoNumerico() { return CTe.ide.cCT; }
    QString Chave() const { return GetNumID(); }
    const QString& CNPJEmitente() const { return CTe.Emit.CNPJ; }
    TSignature& Assinatura() { return CTe.signature; }
    // The document's own kind names the element signed, whatever model the component is set to.
    std::pair<QString, QString> ElementoAssinado() const;
    static QString SufixoArquivo() { return QStringLiteral("-cte.xml"); }
    void OpcoesEscritor(TConfiguracoesCTe&) {}
    void AposAssinar();
    bool SalvarAssinado() const;
};

class TConhecimentos : public dfe::TListaDocumentosDFe<TConhecimentos, Conhecimento, TVUVuCTe, EVUVuCTeException> {
public:
    static constexpr dfe::TTipoXML kTipoXML = dfe::TTipoXML::CTe;

    // `owner` must be the CT-e component (TVUVuCTe); anything else raises EVUVuCTeException.
    explicit TConhecimentos(QObject* owner);
    ~TConhecimentos();

    // A new document starting from the configuration: model, layout version, a normal CT-e, this program as its
    // producer, environment and emission form.
    Conhecimento& Add();
    // Drops document i (a caller that could not finish building it).
    void Remover(int i) { Excluir(i); }

    void GerarCTe() { GerarTodos(); }
    // The text's kind is the first of CTeOS, GTVe, CTeSimp and CTe whose closing tag it holds; each document runs to
    // the end of its processed wrapper when one closes it, else to its own closing tag.
    bool LoadFromString(const QString& xml, bool gerarCTe = false);

    TConfiguracoesCTe& Configuracoes() const;
};

} // namespace tavoren::cte
