/*
 * Fits the shared registry query to the CT-e component by choosing the state, the address and the
 * SOAP names, and leaves reading the entries to the frame's LerCadastro. DefinirURL has to come
 * first: it sets m_uf, on which ServicoMT depends, and the names that DefinirServicoEAction
 * completes.
 */
#include "CTeCadastro.h"

#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace dfe::resposta;

TCTeConsultaCadastro::TCTeConsultaCadastro(TVUVuCTe& componente)
    : TConsultaCadastroDFe(componente, {stCTeCadastro, layConsultaCadastro, u"ped-cad"_s, u"cad"_s})
{
}

void TCTeConsultaCadastro::Limpar()
{
    TConsultaCadastroDFe::Limpar();
    dhCons = {};
}

bool TCTeConsultaCadastro::ServicoMT() const
{
    return ConfiguracoesCTe.Geral().VersaoDF != ve200 && m_uf == u"MT"_s;
}

void TCTeConsultaCadastro::InicializarServico()
{
    TConsultaCadastroDFe::InicializarServico();
    // The NF-e service: its own body element, no header whatever the layout.
    ElementoCabecalho.clear();
}

void TCTeConsultaCadastro::DefinirURL()
{
    // The state asked for goes before the configured one; " mt " becomes "MT", the form ServicoMT
    // compares with.
    m_uf = UF.trimmed().isEmpty() ? ConfiguracoesCTe.WebServices().UF() : UF.trimmed().toUpper();
    cUF = UFToCUF(m_uf);
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    double versao = VersaoCTeToDbl(ConfiguracoesCTe.Geral().VersaoDF);
    VUVuCTe.LerDadosServico(VUVuCTe.GetNomeModeloDFe(), m_uf, ConfiguracoesCTe.WebServices().Ambiente,
                            LayOutToServico(Layout), versao, URL, Servico, SoapAction);
    VersaoServico = VUVuCTe.FormatarVersao(versao);
}

void TCTeConsultaCadastro::DefinirServicoEAction()
{
    const QString raiz = dfe::kNameSpaceNFe;
    // Layout 2.00 replaces whatever the parameters gave, while later layouts fill only what is
    // still empty.
    if (ConfiguracoesCTe.Geral().VersaoDF == ve200) {
        Servico = raiz + u"/wsdl/CadConsultaCadastro2"_s;
        SoapAction = Servico;
        return;
    }
    if (Servico.isEmpty())
        Servico = raiz + u"/wsdl/CadConsultaCadastro4"_s;
    if (SoapAction.isEmpty())
        SoapAction = Servico + u"/consultaCadastro"_s;
}

bool TCTeConsultaCadastro::TratarResposta()
{
    LerRetWS({"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
    const bool encontrado = LerCadastro();
    // Copied only now, since LerCadastro is what reads the answer into RetConsCad.
    dhCons = RetConsCad.dhCons;
    return encontrado;
}

} // namespace tavoren::cte
