// The cash flow: every component, its caption and place. The behaviour is in UnFluxoCaixa.cpp; how to
// read this: docs/screens.md.

#include "UnFluxoCaixa.h"

#include "framework/widgets/DBGrid.h"
#include <QTabWidget>

namespace tavoren {

namespace {

const QStringList& NomesMeses()
{
    // Calendar order matters: position k labels field vl_(k+1), so "Março" at index 2 heads vl_03.
    static const QStringList nomes{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return nomes;
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormFluxoCaixa()
{
    using F = TFormFluxoCaixa;
    // constData() hands out pointers into the byte arrays, so both lists are static: local ones
    // would leave the columns pointing at freed memory once the lambda returns.
    static const std::vector<TColunaGrade> dias = [] {
        static QList<QByteArray> nomes, titulos;
        std::vector<TColunaGrade> c;
        for (int k = 1; k <= 31; ++k) {
            nomes << QStringLiteral("vl_%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1();
            titulos << QByteArray::number(k);
        }
        for (int k = 0; k < 31; ++k)
            c.push_back({nomes[k].constData(), titulos[k].constData(), 80, ColunaDinheiro});
        return c;
    }();
    // Depends on dias being initialised above, since the months reuse its first twelve field names
    // and add only their own titles.
    static const std::vector<TColunaGrade> meses = [] {
        static QList<QByteArray> titulos;
        std::vector<TColunaGrade> c;
        for (const QString& m : NomesMeses())
            titulos << m.toUtf8();
        for (int k = 0; k < 12; ++k)
            c.push_back({dias[size_t(k)].campo, titulos[k].constData(), 95, ColunaDinheiro});
        return c;
    }();
    // Each page splits into a narrow description grid and a value grid on the same source, so the
    // descriptions stay in sight while the values scroll sideways. The form finds today's column
    // by position, day or month less one, so a column put in front of the first would shift the
    // caption, the highlight and the scrolling. In the run of Fim() at the end, the last three
    // close the Divisao, the Pagina and the Abas.
    static const TDeclaracaoTela t{
        Tela("FormFluxoCaixa", "Fluxo de Caixa").Dimensoes(1280, 640).Margens(4),
        Painel("PanelBarra"),
          Botao("bbSel", "&Selecionar").LarguraMinima(70).AoClicar(&F::bbSelClick),
          Botao("tbExportar", "&Exportar").LarguraMinima(70).AoClicar(&F::tbExportarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabDiario", "Diário"),
          Divisao("DivisaoDias", Qt::Horizontal),
            Painel("PanelDescricaoDias").LarguraMaxima(300),
              tavoren::Grade("DBGridDescricaoDias", "diaria", {{"descricao", "Descrição", 250}})
                  .Em(&F::DBGridDescricaoDias).Esticada(),
            Fim(),
            Painel("PanelDias").Esticada(),
              tavoren::Grade("DBGridDias", "diaria", dias).Em(&F::DBGridDias).Esticada(),
            Fim(),
          Fim(),
        Fim(),
        Pagina("TabMensal", "Mensal"),
          Divisao("DivisaoMeses", Qt::Horizontal),
            Painel("PanelDescricaoMeses").LarguraMaxima(300),
              tavoren::Grade("DBGridDescricaoMeses", "mensal", {{"descricao", "Descrição", 250}})
                  .Em(&F::DBGridDescricaoMeses).Esticada(),
            Fim(),
            Painel("PanelMeses").Esticada(),
              tavoren::Grade("DBGridMeses", "mensal", meses).Em(&F::DBGridMeses).Esticada(),
            Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
