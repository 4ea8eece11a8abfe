/*
 * Supplies the NF-e steps that the shared document and list templates call on: writer options, the
 * work after signing, schema validation, folders and printing. A document's model is the shared
 * state, and its writer and reader members refer to that same model. Settings come from the owning
 * component, reached through the list. Signing has to precede the QR code, because the code is
 * built with the signature's digest.
 */
#include "NotasFiscais.h"

#include "dfe/DFeMensagens.h"
#include "nfe/ws/VUVuNFe.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

// ---- one document -----------------------------------------------------------------------------------------------

NotaFiscal::NotaFiscal(TNotasFiscais& lista)
    : TDocumentoDFe(lista)
{
}

bool NotaFiscal::Confirmada() const
{
    return TVUVuNFe::CstatConfirmada(CStat());
}

bool NotaFiscal::Processada() const
{
    return TVUVuNFe::CstatProcessado(CStat());
}

// Keeps the digits only, so an Id of "NFe" followed by the key gives the bare key, and an empty Id
// gives an empty string.
QString NotaFiscal::NumID() const
{
    return SomenteDigitos(NFe.infNFe.Id);
}

void NotaFiscal::OpcoesEscritor(TConfiguracoesNFe& c)
{
    NFeW.Opcoes.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    NFeW.Opcoes.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    NFeW.Opcoes.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    // Switched off whatever the configuration says, while the options above are copied from it.
    NFeW.Opcoes.GerarTXTSimultaneamente = false;
}

void NotaFiscal::AposAssinar()
{
    // Model 65 is the NFC-e; for other models the signed text stays untouched.
    if (NFe.Ide.modelo != 65)
        return;
    TVUVuNFe& componente = Componente();
    // A foreign buyer's identifier wins over the CNPJ/CPF, which is reduced to digits; with
    // neither filled in, the recipient passed on is empty.
    const QString destinatario = !NFe.Dest.idEstrangeiro.isEmpty() ? NFe.Dest.idEstrangeiro
                                                                   : SomenteDigitos(NFe.Dest.CNPJCPF).trimmed();
    NFe.infNFeSupl.qrCode = componente.GetURLQRCode(NFe.Ide.cUF, NFe.Ide.tpAmb, NumID(), destinatario, NFe.Ide.dEmi,
                                                    NFe.Total.ICMSTot.vNF, NFe.Total.ICMSTot.vICMS,
                                                    NFe.signature.DigestValue, NFe.infNFe.versao);
    if (NFe.infNFe.versao >= 4.00)
        NFe.infNFeSupl.urlChave = componente.GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb, NFe.infNFe.versao);
    // The supplementary group stands outside the signed element: the document is written again with the
    // signature it has.
    GerarXML();
}

bool NotaFiscal::SalvarAssinado() const
{
    return !Configuracoes().Arquivos().SalvarApenasNFeProcessadas;
}

void NotaFiscal::Validar()
{
    TVUVuNFe& componente = Componente();
    const QString xml = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    bool ok = false;
    const TdfeVersaoDF versao = DblToVersaoDF(ok, NFe.infNFe.versao);
    const bool autorizacao =
        TVUVuNFe::EhAutorizacao(versao, NFe.Ide.modelo == 65 ? moNFCe : moNFe, NFe.Ide.cUF);
    // Cuts out the NFe alone, so a text wrapped in nfeProc is still checked as the inner document.
    // An empty result becomes a failure message and no schema is looked up.
    const QString elemento = ExtrairGrupoDFe(xml, u"NFe"_s, kNameSpaceNFe);
    QString falha;
    bool valido = false;
    if (elemento.isEmpty()) {
        falha = u"NFe não encontrada no XML"_s;
    } else {
        const QString schema = componente.GerarNomeArqSchema(autorizacao ? snAutorizacao : snRecepcao, NFe.infNFe.versao);
        valido = componente.SSL.Validar(elemento, schema, falha);
    }
    // This call has to leave by exception; if it returned, ValidacaoAceita would run for a refused
    // document.
    if (!valido)
        RecusarValidacao(u"Falha na validação dos dados da nota: "_s + QString::number(NFe.Ide.nNF), falha, u"\n"_s);
    ValidacaoAceita();
}

QString NotaFiscal::CalcularPathArquivo()
{
    TArquivosConfNFe& a = Configuracoes().Arquivos();
    // With EmissaoPathNFe off the day of the call counts: a note issued on 31 January and saved on
    // 1 February is filed under the February date.
    const QDateTime data = a.EmissaoPathNFe ? NFe.Ide.dEmi : QDateTime::currentDateTime();
    return ComBarra(a.GetPathNFe(data, NFe.Emit.CNPJCPF, NFe.Emit.IE, NFe.Ide.modelo));
}

TVUVuDFeDANFeReport& NotaFiscal::DANFE() const
{
    return dfe::ImpressaoAssociada<EVUVuNFeException>(Componente().DANFE(),
                                                      u"DA"_s + (NFe.Ide.modelo == 65 ? u"NFCe"_s : u"NFe"_s));
}

void NotaFiscal::Imprimir()
{
    DANFE().ImprimirDANFE(&NFe);
}

void NotaFiscal::ImprimirPDF()
{
    DANFE().ImprimirDANFEPDF(&NFe);
}

// ---- the list ---------------------------------------------------------------------------------------------------

TNotasFiscais::TNotasFiscais(QObject* owner)
    : TListaDocumentosDFe(owner, u"TVUVuNFe"_s)
{
}

TNotasFiscais::~TNotasFiscais() = default;

TConfiguracoesNFe& TNotasFiscais::Configuracoes() const
{
    return m_componente.Configuracoes();
}

NotaFiscal& TNotasFiscais::Add()
{
    const TConfiguracoesNFe& c = Configuracoes();
    NotaFiscal& nota = Novo();
    TNFe& n = nota.NFe;
    n.Ide.tpNF = tnSaida;
    n.Ide.indPag = ipVista;
    n.Ide.verProc = ProgramaEmissor();
    n.Emit.EnderEmit.nro = u"SEM NUMERO"_s;
    n.Ide.modelo = c.Geral().ModeloDFCodigo();
    n.infNFe.versao = VersaoDFToDbl(c.Geral().VersaoDF);
    n.Ide.tpAmb = c.WebServices().Ambiente;
    n.Ide.tpEmis = c.Geral().FormaEmissao;
    // Tests the pointer directly because DANFE() raises when no print component is linked, and a
    // note can be added without one.
    if (const TVUVuDFeDANFeReport* danfe = m_componente.DANFE())
        n.Ide.tpImp = danfe->TipoDANFE();
    return nota;
}

TVUVuDFeDANFeReport& TNotasFiscais::DANFE() const
{
    return dfe::ImpressaoAssociada<EVUVuNFeException>(m_componente.DANFE(), u"DANFE"_s);
}

void TNotasFiscais::Imprimir()
{
    DANFE().ImprimirDANFE(nullptr);
}

void TNotasFiscais::ImprimirPDF()
{
    DANFE().ImprimirDANFEPDF(static_cast<TNFe*>(nullptr));
}

bool TNotasFiscais::LoadFromString(const QString& xml, bool gerarNFe)
{
    QString resto = SemDeclaracoes(xml);
    // Each pass cuts one document off the front, at least its closing tag, so the loop ends. For
    // "<nfeProc>…</nfeProc><NFe>…</NFe>" the first pass stops at </nfeProc> and the second at
    // </NFe>.
    while (resto.contains(u"</NFe>"_s)) {
        // A document ends with the processed document that holds it, or with the NFe itself.
        QString fim = resto.startsWith(u"<nfeProc"_s) ? u"</nfeProc>"_s
                      : resto.startsWith(u"<procNFe"_s) ? u"</procNFe>"_s
                                                        : u"</NFe>"_s;
        qsizetype p = resto.indexOf(fim);
        // A wrapper that is never closed falls back to </NFe>, which the loop condition guarantees
        // is there.
        if (p < 0) {
            fim = u"</NFe>"_s;
            p = resto.indexOf(fim);
        }
        const QString documento = resto.left(p + fim.size());
        // Trimming lets the next startsWith see the opening tag when blanks or line breaks
        // separate the documents.
        resto = resto.mid(p + fim.size()).trimmed();
        AdicionarLido(documento, gerarNFe);
    }
    return Count() > 0;
}

} // namespace tavoren::nfe
