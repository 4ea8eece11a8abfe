/*
 * Asks the national environment for distributed documents and files what comes back.
 * LerDistribuicao reads the answer, and Arquivar takes a single document and turns its schema into
 * a file name, a folder and an entry in ListaArqs. NomeArq holds the bare name of the document at
 * hand, while the document itself and ListaArqs take the full path.
 */
#include "NFeDistribuicao.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeGzip.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeResposta.h"
#include "dfe/DFeTipoEvento.h"
#include "dfe/DFeUtil.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

TDistribuicaoDFe::TDistribuicaoDFe(TVUVuNFe& componente)
    : TDistribuicaoDFeFrame(componente, TIdentidadeServicoNFe{stNFeDistDFe, snDistribuicaoDFe, u"con-dist-dfe"_s, u"dist-dfe"_s},
                            {u"NFe"_s, u"nfeDistDFeInteresse"_s, kAtributoNameSpaceNFe, u"nfeDadosMsg"_s, u"consChNFe"_s,
                             u"chNFe"_s})
{
}

void TDistribuicaoDFe::Limpar()
{
    TDistribuicaoDFeFrame::Limpar();
    // Emptied after the frame's own clearing, so that a header name set there does not stay.
    ElementoCabecalho.clear();
}

void TDistribuicaoDFe::DefinirURL()
{
    // The model comes from the key asked for, but the section is AN whatever state that key
    // belongs to.
    LerServico(ModeloDFToPrefixo(ExtrairModeloChaveAcesso(chNFe.trimmed())), u"AN"_s);
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    Servico = GetUrlWsdl() + u"NFeDistribuicaoDFe"_s;
    SoapAction = Servico + u"/nfeDistDFeInteresse"_s;
}

bool TDistribuicaoDFe::TratarResposta()
{
    LerRetWS({"nfeDistDFeInteresseResult", "nfeResultMsg"});
    return LerDistribuicao();
}

void TDistribuicaoDFe::Arquivar(dfe::TdocZipCollectionItem& d)
{
    // Cleared before the early returns, so a skipped or refused document does not keep the name of
    // the one before it.
    NomeArq.clear();
    if (d.XML.isEmpty())
        return;
    auto recusar = [&](const QString& porque) { Recusar(d, porque); };
    bool evento = false;
    QString cnpjEvento;
    dfe::TdfeTipoEvento tipoEvento = dfe::teNaoMapeado;
    switch (d.schema) {
    case dfe::schresNFe:
    case dfe::schprocNFe:
        if (!SoDigitos(d.resDFe.chDFe, 44))
            return recusar(u"chave inválida"_s);
        NomeArq = d.resDFe.chDFe + (d.schema == dfe::schresNFe ? u"-resNFe.xml"_s : u"-nfe.xml"_s);
        break;
    case dfe::schresEvento: {
        const QString codigo = dfe::TpEventoToStr(d.resEvento.tpEvento);
        // Sequence 3 becomes "03"; 100 stays "100" and fails the two-digit test below, so the
        // event is refused. An accepted name starts with 6 + 44 + 2 = 52 digits.
        const QString seq = QString::asprintf("%.2d", d.resEvento.nSeqEvento);
        if (!SoDigitos(codigo, 6) || !SoDigitos(d.resEvento.chDFe, 44) || !SoDigitos(seq, 2))
            return recusar(u"evento inválido"_s);
        NomeArq = codigo + d.resEvento.chDFe + seq + u"-resEventoNFe.xml"_s;
        evento = true;
        tipoEvento = d.resEvento.tpEvento;
        cnpjEvento = d.resEvento.CNPJCPF;
        break;
    }
    case dfe::schprocEventoNFe:
        if (DigitosDoIdEvento(d.procEvento.Id).isEmpty())
            return recusar(u"Id de evento inválido"_s);
        NomeArq = DigitosDoIdEvento(d.procEvento.Id) + u"-procEventoNFe.xml"_s;
        evento = true;
        tipoEvento = d.procEvento.tpEvento;
        cnpjEvento = d.procEvento.CNPJ;
        break;
    default:
        return; // another family's document
    }
    TArquivosConfNFe& arquivos = ConfiguracoesNFe.Arquivos();
    QDateTime data = QDateTime::currentDateTime();
    // With EmissaoPathNFe the folder follows the document's own date, the first valid of the
    // three; without one, or with the option off, it follows today's.
    if (arquivos.EmissaoPathNFe)
        for (const QDateTime& quando : {d.resDFe.dhEmi, d.resEvento.dhEvento, d.procEvento.dhEvento})
            if (quando.isValid()) {
                data = quando;
                break;
            }
    const QString pasta = evento ? arquivos.GetPathEvento(tipoEvento, d.resDFe.xNome, cnpjEvento, d.resDFe.IE, data)
                                 : arquivos.GetPathDownload(d.resDFe.xNome, d.resDFe.CNPJCPF, d.resDFe.IE, data);
    d.NomeArq = QDir(pasta).filePath(NomeArq);
    // Listed even when the settings below keep the file from being written, so an entry is a path
    // and no proof that the file exists.
    ListaArqs << d.NomeArq;
    if (arquivos.Salvar && (!evento || arquivos.SalvarEvento))
        VUVuNFe.Gravar(NomeArq, d.XML, pasta, true);
}

} // namespace tavoren::nfe
