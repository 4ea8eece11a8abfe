#include "UnFormValidaQuery.h"

#include "framework/data/EsperaBloqueio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "platform/PgConnection.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tavoren {

TFormValidaQuery::TFormValidaQuery(QWidget* parent) : TFormBase(parent), DsExecutaQuery(&QExecutaQuery, false)
{
    SetKeyPreview(false);
    QExecutaQuery.Name = QStringLiteral("QExecutaQuery");
    QExecutaQuery.SetDatabase(&BancoConsulta);
    QExecutaQuery.SetCachedUpdates(true);
    static const TDeclaracaoTela t{
        Tela("FormValidaQuery", "Valida Query").Dimensoes(800, 600).Margens(4),
        Faixa("PanelTitulo", "VALIDA QUERY [v20.08.26.01]").Colunas(2),
        Linha(),
        Memo("Memo1", "", "").Minusculas().Em(&TFormValidaQuery::Memo1).Colunas(2),
        Linha(),
        Botao("bbSelecionar", "&Selecionar").AoClicar(&TFormValidaQuery::bbSelecionarClick),
        Botao("BitBtn1", "&Exportar").AoClicar(&TFormValidaQuery::BitBtn1Click),
        Linha(),
        tavoren::Grade("DBGrid1", "res", {}).Colunas(2).Esticada(),
    };
    Componentes.Construir(AreaCliente(), t, {{"res", &DsExecutaQuery}});
}

void TFormValidaQuery::bbSelecionarClick()
{
    // The text goes as typed (casts such as ::date included) and can only read, three times over: one statement
    // (the query refuses more), the reporting role (no right to write, the password column hidden), and a
    // read-only transaction of its own, rolled back at the end.
    QExecutaQuery.Close();
    QExecutaQuery.SetSQLTextual(Memo1->toPlainText());
    try {
        if (!BancoConsulta.Connected())
            AbrirBancoConsulta(BancoConsulta);
        BancoConsulta.StartTransaction();
        ExecutarComando(BancoConsulta, QStringLiteral("set transaction read only"));
        QExecutaQuery.Open();
        BancoConsulta.Rollback();
    } catch (const std::exception& e) {
        BancoConsulta.Rollback();
        QExecutaQuery.Close();
        // A statement the server cut at the reporting limit is said as such, not as a failure of the text.
        if (const auto* pg = dynamic_cast<const pg::PgError*>(&e); pg && pg->sqlState() == QLatin1String("57014")) {
            MostrarMensagem(QStringLiteral("A consulta passou do limite de %1 segundos e foi interrompida.\r\nRestrinja a "
                                           "consulta ou peça ao suporte um limite maior (Conexao/LimiteConsulta).")
                                .arg(LimiteConsultaSegundos()),
                            tmAdvertencia);
            return;
        }
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormValidaQuery::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    TFormBase::keyPressEvent(event);
}

void TFormValidaQuery::BitBtn1Click()
{
    MostrarExportacaoArquivo(QExecutaQuery, ObterPastaDesktop() + QStringLiteral("\\Valida Query ")
                                                + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
