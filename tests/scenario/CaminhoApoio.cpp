#include "CaminhoApoio.h"

#include "tests/scenario/dia/DadosDia.h"
#include "tests/scenario/dia/TelasDia.h"

#include "crm/UnFrmAddVisita.h"
#include "framework/data/EventosTexto.h"
#include "serviceorders/desk/UnFrmApoio.h"

#include <QComboBox>
#include "framework/data/DataSet.h"
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tavoren::test {

using cenario::Anotar;
using cenario::Clicar;
using cenario::Componente;
using cenario::Digitar;

void AtenderNovoClienteNaMesa(const std::function<TFrmApoio*()>& AbrirMesa, cenario::TOperadorDia& Operador,
                              const std::function<QString(const QString&)>& Valor)
{
    const auto atendimento = [](TFrmApoio* f, const char* status, const char* texto) {
        f->PageControlPrincipal->setCurrentIndex(2);
        Componente<QComboBox>(f, "ComboAtend")->setCurrentText(QStringLiteral("Ativo"));
        Componente<QComboBox>(f, "ComboStatus")->setCurrentText(QString::fromLatin1(status));
        Anotar(f, "MemoObsVisita", QString::fromLatin1(texto));
    };
    TFrmApoio* f = AbrirMesa();
    // A new client typed on the client pages: a prospect of area 1, its code from seq_par with check digits.
    Clicar(f, "tbNovo");
    ASSERT_TRUE(f->QueryPV.IsEditing()) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    Clicar(f, "tbclinovo");
    ASSERT_EQ(f->QueryPar.State(), TDataSetState::dsInsert) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    Digitar(f, "DBEditParCNPJCPF", QStringLiteral("44775566000160"));
    Digitar(f, "DBEditParDes", QStringLiteral("MERCEARIA DA MESA"));
    Digitar(f, "DBEditParFan", QStringLiteral("MERCEARIA"));
    Digitar(f, "DBEditParFone", QStringLiteral("1133445566"));
    Digitar(f, "DBEditParMun", QString::number(cenario::SaoPaulo));
    atendimento(f, "Realizada", "PRIMEIRO CONTATO");
    Operador.mensagens.clear();
    Clicar(f, "tbGravar");
    const int cliente = Valor(QStringLiteral("select parcod from par where pardes = 'MERCEARIA DA MESA'")).toInt();
    ASSERT_GT(cliente, 0) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(AcrescentarDigitosModulo11(cliente / 100), cliente);
    EXPECT_EQ(Valor(QStringLiteral("select clista, cli_av_codigo, cliparcodm = cliparcod, parsit, parcnpjcpf from cli "
                                   "join par on parcod = cliparcod where cliparcod = %1")
                        .arg(cliente)),
              QStringLiteral("M,1,t,A,44775566000160"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*), max(visitas_obs) from visitas where visitas_cliparcod = %1 and "
                                   "visitas_data_realizacao is not null")
                        .arg(cliente)),
              QStringLiteral("1,PRIMEIRO CONTATO"));

    // Called again: the client found, the call rescheduled, the next visit's kind and day chosen in the dialog.
    Clicar(f, "tbNovo");
    cenario::EscolherRegistro(Operador, QStringLiteral("parcod"), cliente);
    Clicar(f, "tbclibuscar");
    ASSERT_EQ(f->QueryPar[u"parcod"].AsInteger(), cliente) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    atendimento(f, "Reagendar", "RETORNAR COM A TABELA");
    Operador.janelas.insert(QStringLiteral("FrmAddVisita"), [](QWidget& w) {
        auto& d = static_cast<TFrmAddVisita&>(w);
        d.ComboTipo->setCurrentIndex(1);
        d.BtnOKClick();
        return d.ModalResult();
    });
    Clicar(f, "tbGravar");
    Operador.janelas.remove(QStringLiteral("FrmAddVisita"));
    EXPECT_EQ(Valor(QStringLiteral("select visitas_tipo, visitas_obs, visitas_data_agendamento > now() from visitas "
                                   "where visitas_cliparcod = %1 and visitas_data_realizacao is null")
                        .arg(cliente)),
              QStringLiteral("R,RETORNAR COM A TABELA,t"))
        << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    f->close();
}

} // namespace tavoren::test
