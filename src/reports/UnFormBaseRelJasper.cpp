/*
 * Builds in code a report screen with two tabs, one for the filters and one for the result. The
 * chosen output format is kept in the "ItemIndex" property of rgFormato; ObterTipoSaida translates
 * it into the request's output code. Exibir asks the request for its URL with that code, shows the
 * address and loads it into the viewer embedded in the second tab.
 */
#include "UnFormBaseRelJasper.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include "UnRelatorioJasper.h"
#include "framework/data/Sessao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavoren {

TFormBaseRelJasper::TFormBaseRelJasper(QWidget* parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("Base Relatório"));
    auto* raiz = new QVBoxLayout(AreaCliente());
    auto* barra = new QHBoxLayout;
    auto* tbGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    tbGerar->setObjectName(QStringLiteral("tbGerar"));
    auto* tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addWidget(tbGerar);
    barra->addWidget(tbSair);
    barra->addStretch();
    raiz->addLayout(barra);
    connect(tbGerar, &QPushButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { tbSairClick(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(PageControl1, 1);
    // Created without a parent: addTab places the page in the tab widget, which then owns it. The
    // same goes for TabSheet2.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* filtros = new QVBoxLayout(TabSheet1);
    rgFormato = new QGroupBox(QStringLiteral("Formato Saída"), TabSheet1);
    rgFormato->setObjectName(QStringLiteral("rgFormato"));
    auto* formatos = new QHBoxLayout(rgFormato);
    auto* grupo = new QButtonGroup(rgFormato);
    const QStringList itens = {QStringLiteral("Visualizar(HTML)"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")};
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens.at(i), rgFormato);
        b->setObjectName(QStringLiteral("rgFormato_%1").arg(i));
        // The id given to the button is its item index, and idToggled hands it back below.
        grupo->addButton(b, i);
        formatos->addWidget(b);
    }
    // A change of choice signals twice, once for the button going off and once for the one going
    // on; only the latter may write the index.
    connect(grupo, &QButtonGroup::idToggled, rgFormato, [this](int id, bool on) {
        if (on)
            rgFormato->setProperty("ItemIndex", id);
    });
    // Must follow the connect, or the initial choice would never reach "ItemIndex". Button 1 makes
    // PDF the opening format.
    grupo->button(1)->setChecked(true);
    filtros->addWidget(rgFormato);
    // Takes the remaining height below the format and is left without controls here.
    Panel2 = new QWidget(TabSheet1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    filtros->addWidget(Panel2, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Filtros"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* resultado = new QVBoxLayout(TabSheet2);
    gbEndereco = new QGroupBox(QStringLiteral("Endereço"), TabSheet2);
    gbEndereco->setObjectName(QStringLiteral("gbEndereco"));
    auto* endereco = new QHBoxLayout(gbEndereco);
    EditEndereco = new QLineEdit(gbEndereco);
    EditEndereco->setObjectName(QStringLiteral("EditEndereco"));
    EditEndereco->setReadOnly(true);
    MarcarSomenteExibicao(EditEndereco);
    endereco->addWidget(EditEndereco);
    // Only the visibility depends on the user: Exibir fills EditEndereco even while the group is
    // hidden.
    gbEndereco->setVisible(Sessao().Suporte());
    resultado->addWidget(gbEndereco);
    Visor = new TVisorRelatorio(TabSheet2);
    resultado->addWidget(Visor, 1);
    // Shortcuts to the viewer's own widgets, so they are valid only as long as Visor is.
    lbPerc = Visor->lbPerc;
    ProgressBar1 = Visor->ProgressBar1;
    PageControl1->addTab(TabSheet2, QStringLiteral("Resultado"));
    PageControl1->setCurrentIndex(0);
}

int TFormBaseRelJasper::ObterTipoSaida() const
{
    // Item 0 (HTML) becomes 3, item 1 (PDF) 1 and item 2 (XLS) 2. The default branch also takes an
    // unset property, which reads as 0.
    switch (rgFormato->property("ItemIndex").toInt()) {
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 3;
    }
}

void TFormBaseRelJasper::tbGerarClick()
{
    // Only brings the result tab to the front; the loading is done by Exibir.
    PageControl1->setCurrentWidget(TabSheet2);
}

void TFormBaseRelJasper::Exibir(const TRelatorioWebBrowser& Requisicao)
{
    // The format is read at this moment, so a later change of the option affects only the next
    // call.
    const QString url = Requisicao.MontarURL(ObterTipoSaida());
    EditEndereco->setText(url);
    Visor->Carregar(url);
}

} // namespace tavoren
