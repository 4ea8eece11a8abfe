/*
 * Fits the shared distribution query to the CT-e: the names and address of the service, and the
 * filing of the documents received. LerDistribuicao of the frame reads the answer. Arquivar
 * derives a document's file name from its key or event Id, asks ObterPathDocumento for the folder,
 * records both and saves the text if the configuration says so.
 */
#include "CTeDistribuicao.h"

#include "cte/model/ProcCTe.h"
#include "dfe/DFeResposta.h"

#include <QDir>

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

TDistribuicaoDFe::TDistribuicaoDFe(TVUVuCTe& componente)
    : TDistribuicaoDFeFrame(componente, TIdentidadeServicoCTe{stCTeDistDFe, layDistribuicaoDFe, u"con-dist-dfe"_s, u"dist-dfe"_s},
                            {u"CTe"_s, u"cteDistDFeInteresse"_s, u"xmlns=\""_s + kNameSpaceCTe + u'"', u"cteDadosMsg"_s,
                             u"consChCTe"_s, u"chCTe"_s})
{
}

void TDistribuicaoDFe::DefinirURL()
{
    // The national environment serves every state.
    const TGeralConfCTe& geral = ConfiguracoesCTe.Geral();
    double versao = VersaoCTeToDbl(geral.VersaoDF);
    URL.clear();
    VUVuCTe.LerServicoDeParams(ModeloCTeToPrefixo(geral.ModeloDF()), u"AN"_s, Layout, versao, URL);
    VersaoServico = VUVuCTe.FormatarVersao(versao);
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    DefinirServico(u"CTeDistribuicaoDFe"_s, u"/cteDistDFeInteresse"_s);
}

bool TDistribuicaoDFe::TratarResposta()
{
    LerRetWS({"cteDistDFeInteresseResult"});
    return LerDistribuicao();
}

// The name is cleared first, so a document that is not filed leaves no name of an earlier one
// behind.
void TDistribuicaoDFe::Arquivar(dfe::TdocZipCollectionItem& d)
{
    NomeArq.clear();
    if (d.XML.isEmpty())
        return;
    switch (d.schema) {
    case dfe::schprocCTe:
    case dfe::schprocCTeOS:
    case dfe::schprocGTVe:
        // The key becomes part of a file name, so anything but 44 digits is refused before a path
        // is built.
        if (!SoDigitos(d.resDFe.chDFe, 44)) {
            Recusar(d, u"chave inválida"_s);
            return;
        }
        NomeArq = d.resDFe.chDFe + u"-cte.xml"_s;
        break;
    case dfe::schprocEventoCTe: {
        // Layout 3.00 numbers an event's sequence in two digits, 4.00 in three.
        QString digitos = DigitosDoIdEvento(d.procEvento.Id, 53);
        // The longer form was tried first: 6 digits of event type, 44 of key and 3 of sequence
        // make 53; a two-digit sequence makes 52.
        if (digitos.isEmpty())
            digitos = DigitosDoIdEvento(d.procEvento.Id, 52);
        if (digitos.isEmpty()) {
            Recusar(d, u"Id de evento inválido"_s);
            return;
        }
        NomeArq = digitos + u"-procEventoCTe.xml"_s;
        break;
    }
    default:
        return; // summaries are read, not filed
    }
    // Name and path are recorded even when saving is switched off, so d.NomeArq may name a file
    // that was not written.
    ListaArqs << NomeArq;
    const QString pasta = ObterPathDocumento(d);
    d.NomeArq = QDir(pasta).filePath(NomeArq);
    if (ConfiguracoesCTe.Arquivos().Salvar)
        VUVuCTe.Gravar(NomeArq, d.XML, pasta, true);
}

QString TDistribuicaoDFe::ObterPathDocumento(const dfe::TdocZipCollectionItem& d)
{
    TArquivosConfCTe& arquivos = ConfiguracoesCTe.Arquivos();
    const bool evento = d.schema == dfe::schprocEventoCTe;
    QDateTime data = QDateTime::currentDateTime();
    if (arquivos.EmissaoPathCTe) {
        // The document's emission date goes first, then the event's; when neither is valid the
        // current time stays.
        const QDateTime quando = d.resDFe.dhEmi.isValid() ? d.resDFe.dhEmi : d.procEvento.dhEvento;
        if (quando.isValid())
            data = quando;
    }
    // The qualified name calls the base class's GetPathEvento, whatever TArquivosConfCTe declares
    // under that name.
    if (evento)
        return arquivos.dfe::TArquivosConf::GetPathEvento(d.procEvento.tpEvento, {}, d.procEvento.CNPJ, {}, data);
    return arquivos.GetPathDownload(d.resDFe.xNome, d.resDFe.CNPJCPF, d.resDFe.IE, data);
}

QString TDistribuicaoDFe::GerarMsgErro(const std::exception&)
{
    return u"WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente."_s;
}

} // namespace tavoren::cte
