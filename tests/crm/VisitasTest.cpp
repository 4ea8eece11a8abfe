// Client visits: served (the open visit closed, or one inserted closed), moved while open, the next one scheduled
// and refused while one is open (also by the database's key), the date the criteria propose, and the next-visit
// dialog's checks.
#include "crm/UnFrmAddVisita.h"
#include "crm/UnServicoVisitas.h"
#include "tests/registers/RegistrosTest.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class VisitasTest : public RegistrosTest {
protected:
    QString visitas()
    {
        return linhas("select visitas_cliparcod || ':' || coalesce(visitas_cod_pedido, 0) || ':' || "
                      "(visitas_data_realizacao is null) || ':' || coalesce(visitas_atend, '-') || ':' || "
                      "coalesce(visitas_obs, '') from visitas order by visitas_cod");
    }
};

TEST_F(VisitasTest, ServedMovedAndScheduled)
{
    const QDateTime amanha = QDateTime::currentDateTime().addDays(1);
    // Client 50 has an open visit, 51 only a closed one.
    const int aberta = AgendarVisita(dbkuo(), {50, amanha, 60, QStringLiteral("LIGAR"), QStringLiteral("N")});
    const int fechada = RealizarVisita(dbkuo(), {51, 60, 700, QStringLiteral("A"), QStringLiteral("FEITA")});
    EXPECT_EQ(VisitaAbertaCliente(dbkuo(), 50), aberta);
    EXPECT_EQ(VisitaAbertaCliente(dbkuo(), 51), 0);
    EXPECT_EQ(visitas(), "50:0:true:-:LIGAR;51:700:false:A:FEITA");

    // A second open visit: refused by the service and, written past it, by the key.
    EXPECT_EQ(Recusa([&] { AgendarVisita(dbkuo(), {50, amanha, 60, QStringLiteral("OUTRA")}); }),
              QString::fromUtf8(kVisitaEmAberto));
    EXPECT_TRUE(Recusa([&] {
                    ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento) "
                                                   "values (50, now())"));
                }).contains("visitas_uma_aberta_cliente"));
    // The number and launch time are the database's alone.
    EXPECT_FALSE(Recusa([&] {
                     ExecutarComando(QStringLiteral("insert into visitas (visitas_cod, visitas_cliparcod, "
                                                    "visitas_data_agendamento) values (999, 52, now())"));
                 }).isEmpty());
    ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_dlan) "
                                   "values (53, now(), '2000-01-01')"));
    EXPECT_EQ(valor("select visitas_dlan > now() - interval '1 hour' from visitas where visitas_cliparcod = 53"), "t");

    // The open visit moves; once served it no longer does, and a client with closed visits only gets a new one.
    EXPECT_TRUE(MoverVisita(dbkuo(), aberta, amanha.addDays(2)));
    EXPECT_EQ(RealizarVisita(dbkuo(), {50, 61, 701, QStringLiteral("P"), QStringLiteral("PEDIDO"), true, 2}), aberta);
    EXPECT_FALSE(MoverVisita(dbkuo(), aberta, amanha));
    EXPECT_EQ(linhas(QString("select visitas_cod_vendedor_realizou, visitas_tentativa, visitas_canal_atendimento from "
                             "visitas where visitas_cod = %1").arg(aberta)),
              "61,S,2");
    EXPECT_NE(RealizarVisita(dbkuo(), {51, 60, 0, QStringLiteral("A"), QStringLiteral("DE NOVO")}), fechada);
    EXPECT_EQ(AgendarVisita(dbkuo(), {50, amanha, 60, QStringLiteral("PROXIMA"), QStringLiteral("R")}) > aberta, true);

    // Deleting a visit takes its comments.
    ExecutarComando(QStringLiteral("insert into visita_comentario (vc_visitas_cod, vc_comentario) values (:0, 'OI')"),
                    QVariantList{fechada});
    ExecutarComando(QStringLiteral("delete from visitas where visitas_cod = :0"), QVariantList{fechada});
    EXPECT_EQ(valor("select count(*) from visita_comentario"), "0");

    // The criteria: class 1 sells up to 1.000,00 every 30 days, above it every 7; no band: today.
    sql("insert into crit_agendamento (cra_cva_id, cra_valor1, cra_valor2, cra_prazo) values (1, 0, 1000, 30), "
        "(1, 1000.01, 99999, 7)");
    const QDate hoje(2026, 3, 10);
    EXPECT_EQ(ProporDataProximaVisita(dbkuo(), 1, 500, hoje), hoje.addDays(30));
    EXPECT_EQ(ProporDataProximaVisita(dbkuo(), 1, 1500, hoje), hoje.addDays(7));
    EXPECT_EQ(ProporDataProximaVisita(dbkuo(), 2, 500, hoje), hoje);
}

TEST_F(VisitasTest, TheNextVisitDialog)
{
    respostas.AceitarAvisos();
    const QDateTime agora = ObterDataHoraServidor();
    struct Caso {
        const char* nome;
        QDateTime data;
        int tipo;
        const char* memo;
        bool fecharPelaCaixa;
        const char* mensagem; // '' none
        bool fechou, agenda;
    } casos[] = {
        {"a minute ahead with type and text", agora.addSecs(60), 1, "RETORNAR", false, "", true, true},
        {"a second before now", agora.addSecs(-1), 0, "X", false,
         "tavoren \nA Data da próxima visita não pode ser anterior a data atual.", false, false},
        {"earlier today", QDateTime(agora.date(), QTime(0, 0)), 0, "X", false,
         "tavoren \nA Data da próxima visita não pode ser anterior a data atual.", false, false},
        {"no type", agora.addSecs(60), -1, "X", false, "Escolha o tipo da visita.", false, false},
        {"an empty text", agora.addSecs(60), 0, "", false, "Informe a Observação para o agendamento da visita.", false,
         false},
        {"blanks pass", agora.addSecs(60), 2, "   ", false, "", true, true},
        {"the close box with a text schedules nothing", agora.addSecs(-60), -1, "X", true, "", true, false},
        {"the close box without text stays", agora.addSecs(60), 0, "", true,
         "Informe a Observação para o agendamento da visita.", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        auto* f = abrir<TFrmAddVisita>();
        f->DefinirData(c.data);
        f->DefinirObservacao(QString::fromUtf8(c.memo));
        f->ComboTipo->setCurrentIndex(c.tipo);
        f->setProperty("_emModal", true);
        if (c.fecharPelaCaixa)
            f->close();
        else
            f->BtnOKClick();
        EXPECT_EQ(respostas.TextosMensagens().join('|'), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(!f->isVisible(), c.fechou);
        EXPECT_EQ(f->ModalResult() == mrOk, c.agenda);
        if (c.agenda) {
            EXPECT_EQ(f->Tipo(), QString("NRP").mid(c.tipo, 1));
        }
    }
}

} // namespace
