#include "UnFormValidaQuery.h"

#include "EventosConsulta.h"
#include "EventosExportacao.h"
#include "EventosTela.h"
#include "FormExportaArq.h"

#include <QPlainTextEdit>

namespace tavoren {

TFormValidaQuery::TFormValidaQuery(QWidget* parent) : TFormBase(parent), DsExecutaQuery(&QExecutaQuery, false)
{
    SetKeyPreview(false);
    QExecutaQuery.Name = QStringLiteral("QExecutaQuery");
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
    // The text goes as typed (casts such as ::date included) and reads only: a read-only transaction of its own,
    // rolled back at the end, so nothing typed here changes data.
    TDatabase& db = dbkuo();
    QExecutaQuery.Close();
    QExecutaQuery.SetSQLTextual(Memo1->toPlainText());
    try {
        db.StartTransaction();
        ExecutarComando(QStringLiteral("set transaction read only"));
        QExecutaQuery.Open();
        db.Rollback();
    } catch (const std::exception& e) {
        db.Rollback();
        QExecutaQuery.Close();
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormValidaQuery::BitBtn1Click()
{
    MostrarExportacaoArquivo(QExecutaQuery, ObterPastaDesktop() + QStringLiteral("\\Valida Query ")
                                                + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
