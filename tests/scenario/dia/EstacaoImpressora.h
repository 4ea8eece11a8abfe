#pragma once
// A desk's printer at the office: the workstation its screens run on and the fiscal printer utilities set to it.

#include "OperadorDia.h"
#include "TelasDia.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/ecfutilities/UnFormECFUtil.h"
#include "devices/ecfutilities/UnFormMaqECF.h"
#include "framework/data/ValoresRegistro.h"
#include "tests/support/ImpressoraSimulada.h"

#include <memory>

namespace tavoren::cenario {

// The workstation of a desk's printer while its screens talk to it: the devices' clock as fast as the simulated
// printers', no real serial port listed; the screen's port settings cleared afterwards.
class TEstacaoImpressora {
public:
    TEstacaoImpressora()
        : m_anterior(InstalarRelogioDispositivo(&m_relogio))
    {
        TVUVuDevice::DefinirListaPortasSeriais([] { return QStringList(); });
    }
    ~TEstacaoImpressora()
    {
        for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
            GravarValorRegistro(QLatin1String(v), QString());
        TVUVuDevice::DefinirListaPortasSeriais({});
        InstalarRelogioDispositivo(m_anterior);
    }
    TEstacaoImpressora(const TEstacaoImpressora&) = delete;
    TEstacaoImpressora& operator=(const TEstacaoImpressora&) = delete;

private:
    const TRelogioAcelerado m_relogio{10};
    const IRelogioDispositivo* m_anterior;
};

// The utilities screen set to a desk's printer: its port, its type (0 Daruma, 1 Bematech) and speed typed.
inline std::unique_ptr<TFormECFUtil> Utilitario(test::TImpressoraSimulada& Impressora, int Tipo)
{
    auto u = Tela<TFormECFUtil>("formecfutil");
    Digitar(u.get(), "EditPorta", Impressora.Porta());
    Escolher(u.get(), "cbTipo", Tipo);
    Digitar(u.get(), "EditBaud", QStringLiteral("9600"));
    u->VUVuECF1.SetTimeOut(3);
    return u;
}

// A desk's printer registered for the company on "Cadastro de ECF": its serial, model and desk.
inline void CadastrarImpressora(const QString& Serie, const QString& Modelo, int Caixa, TOperadorDia& Operador)
{
    auto f = Tela<TFormMaqECF>("formmaqecf");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEdit2", Serie);
    Digitar(f.get(), "DBEdit1", Modelo);
    Digitar(f.get(), "DBEdit3", QString::number(Caixa));
    Digitar(f.get(), "DBEdit25", QStringLiteral("1"));
    Gravar(f.get(), f->QueryCadastro, Operador, QStringLiteral("impressora ECF ") + Serie);
}

} // namespace tavoren::cenario
