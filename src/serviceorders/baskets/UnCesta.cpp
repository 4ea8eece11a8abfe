/*
 * Keeps a working copy of one basket in `m_cesta` and lets the user edit it under the control of
 * `m_estado`. `CarregarCesta` fills the copy, from the database or empty, and is the common way
 * back to `Consulta`. Component changes go through `EditProCodExit` and `GravarItemComposicao`
 * into `m_cesta.Itens`, and `mostrarItens` then rebuilds the grid's dataset from that list.
 * `tbGravarClick` hands a copy to `GravarCesta` and reloads the result, so the screen ends on what
 * the database holds.
 */
#include "UnCesta.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tavoren {

TFormCesta::TFormCesta(QWidget* parent)
    : TFormBase(parent),
      Itens({TFieldDef("cbiitemprocod").DataType(TFieldType::ftInteger),
             TFieldDef("prodes").DataType(TFieldType::ftString),
             TFieldDef("cbiqtde").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0")),
             TFieldDef("estdisp").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0"))}),
      DsItens(&Itens, false)
{
    DefinirAjuda(this, 38);
    setObjectName(QStringLiteral("FormCesta"));
    Itens.Name = QStringLiteral("QueryItens");
    // `Construir` comes before the other uses of the widgets: it fills the pointers that the
    // declaration ties to the form, such as `DBGridCP` and `EditProCod`.
    Construtor.Construir(AreaCliente(), DeclaracaoFormCesta(), {{"itens", &DsItens}});
    setWindowTitle(QStringLiteral("Manutenção de Cesta Básica"));
    DBGridCP->SetReadOnly(true);
    EditProCod->setMaxLength(3);
    Itens.Open();
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    // Only digits and ',' are typed; whether the quantity is whole is checked on writing, with its message.
    LigarEnterDecimal(EditQt, [this] { GravarItemComposicao(); });
    // `textEdited` fires for typing but not for `setText`, so the description that
    // `EditProCodExit` writes along with the code is not wiped here.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        if (EditProCod->text().trimmed() != m_codigoEntrada)
            EditProDes->clear();
    });
    // A space opens the product list instead of entering the field. Other printable non-digits are
    // swallowed by emptying `Key`, while control keys such as Backspace pass through.
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            bbProClick();
        } else if (Key.isPrint() && !Key.isDigit()) {
            Key = QChar();
        }
    };
    TEventosControle::De(EditProCod)->OnEnter = [this](QWidget*) { m_codigoEntrada = EditProCod->text().trimmed(); };
    connect(DBGridCP, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_estado == Consulta || Itens.IsEmpty())
            return;
        // With the remembered code emptied, `EditProCodExit` does not take the code as unchanged
        // and goes on to the question about a component already in the basket.
        m_codigoEntrada.clear();
        EditProCod->setText(Itens[u"cbiitemprocod"].AsString());
        EditProCodExit();
    });
    CarregarCesta(0);
}

void TFormCesta::CarregarCesta(int Cesta)
{
    // The `tavoren::` prefix is required: inside the class the plain name would find this method
    // and not the free function that reads the basket.
    m_cesta = Cesta > 0 ? tavoren::CarregarCesta(dbkuo(), Cesta) : TCestaComposicao{};
    m_estado = Consulta;
    LabelCodigo->setText(QStringLiteral("Código: %1").arg(m_cesta.Codigo > 0 ? QString::number(m_cesta.Codigo)
                                                                              : QString()));
    EditDescricao->setText(m_cesta.Descricao);
    limparItem();
    mostrarItens();
    atualizarEstado();
}

void TFormCesta::atualizarEstado()
{
    const bool editando = m_estado != Consulta;
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && m_cesta.Codigo > 0);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && m_cesta.Codigo > 0);
    tbBuscar->setEnabled(!editando);
    tbListagem->setEnabled(!editando);
    EditDescricao->setReadOnly(!editando);
    GroupBox2->setEnabled(editando);
    bbPro->setEnabled(editando);
}

void TFormCesta::mostrarItens()
{
    // The rows are rebuilt from `m_cesta.Itens`, which is the real list. A change made in the
    // dataset alone would be lost at the next call.
    Itens.Close();
    Itens.Open();
    for (const TComponenteCesta& i : m_cesta.Itens) {
        Itens.Append();
        Itens[u"cbiitemprocod"].SetAsInteger(i.Produto);
        Itens[u"prodes"].SetAsString(i.Descricao);
        Itens[u"cbiqtde"].SetAsFloat(i.Quantidade);
        Itens[u"estdisp"].SetAsFloat(i.Disponivel);
        Itens.Post();
    }
    Itens.First();
    CalcularSumario();
}

void TFormCesta::CalcularSumario()
{
    // Counts components, not units: two components with quantities 5 and 3 show 2.
    LabelNumItens->setText(QStringLiteral("Núm.Itens: ") + FormatFloat(QStringLiteral("#,##0"), m_cesta.Itens.size()));
}

void TFormCesta::limparItem()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditQt})
        e->clear();
    m_codigoEntrada.clear();
}

void TFormCesta::focar(const QString& Campo)
{
    // Here "prodes" is the basket's own description, not the component's `EditProDes`. An unknown
    // name leaves the focus where it is.
    if (Campo == QLatin1String("prodes"))
        EditDescricao->setFocus();
    else if (Campo == QLatin1String("codigo"))
        EditProCod->setFocus();
    else if (Campo == QLatin1String("qtde"))
        EditQt->setFocus();
}

void TFormCesta::tbNovoClick()
{
    if (m_estado != Consulta)
        return;
    // The empty load must come first, because `CarregarCesta` sets the state back to `Consulta`.
    CarregarCesta(0);
    m_estado = Insercao;
    atualizarEstado();
    EditDescricao->setFocus();
}

void TFormCesta::tbAlterarClick()
{
    if (m_estado != Consulta || m_cesta.Codigo <= 0)
        return;
    m_estado = Alteracao;
    atualizarEstado();
    EditDescricao->setFocus();
}

void TFormCesta::tbGravarClick()
{
    if (m_estado == Consulta)
        return;
    // Saving works on a copy, so a refused save leaves `m_cesta` and the editing state as they
    // were and the user can correct and try again.
    TCestaComposicao c = m_cesta;
    c.Descricao = EditDescricao->text();
    try {
        GravarCesta(dbkuo(), c);
    } catch (const ERecusaCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        focar(e.Campo());
        return;
    } catch (const std::exception& e) {
        // a rule of the product register (a description another product has, a unit too long...)
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The code is taken from `c`, since `m_cesta.Codigo` is still 0 for a new basket. The reload
    // also ends the editing state.
    CarregarCesta(c.Codigo);
}

void TFormCesta::tbExcluirClick()
{
    if (m_estado != Consulta || m_cesta.Codigo <= 0)
        return;
    // Use is checked before the confirmation, so the user is not asked about a basket that is then
    // refused. A non-empty text is the reason shown.
    const QString uso = UsoCesta(dbkuo(), m_cesta.Codigo);
    if (!uso.isEmpty()) {
        MostrarMensagem(uso, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Confirma a exclusão da Cesta %1?").arg(m_cesta.Descricao), tmConfirmacao)
        != mrYes)
        return;
    try {
        ExcluirCesta(dbkuo(), m_cesta.Codigo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    CarregarCesta(0);
}

void TFormCesta::tbBuscarClick()
{
    if (m_estado != Consulta)
        return;
    QLineEdit codigo, descricao;
    // Lists products whose stock row in the session's company belongs to the application 'CB'. The
    // company is bound as `:1`.
    const TConsultaBusca lista({TColunaBusca("procod", "Código"), TColunaBusca("prodes", "Descrição")},
                               QStringLiteral("pro join est on procod=estprocod and estempparcod=:1 join app on "
                                              "estappcod=appcod"),
                               QStringLiteral("appsigla='CB'"), QVariantList{Sessao().Empresa}, 1);
    if (MostrarPesquisaControles({&codigo, &descricao}, {}, lista, false, true, true) && codigo.text().toInt() > 0)
        CarregarCesta(codigo.text().toInt());
}

void TFormCesta::tbListagemClick()
{
    MostrarListagemImpressao(nullptr, QStringLiteral("Cestas"),
                             QStringLiteral("select cesta_id,cesta_descricao from cesta order by cesta_descricao"));
}

void TFormCesta::bbProClick()
{
    if (m_estado == Consulta)
        return;
    // The stock column is the quantity less the four held amounts, in whole packages: 130 with 10
    // held and a multiple of 50 gives 120/50 = 2.4, shown as 2. `nullif` turns a multiple of 0
    // into a null result instead of a division error.
    const TConsultaBusca lista(
        {TColunaBusca("procod", "Código"), TColunaBusca("cast(prodes as varchar(100))", "Descrição"),
         TColunaBusca("uvedes", "Embalagem"),
         TColunaBusca("trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult, 0))", "Estoque"),
         TColunaBusca("uveun", "Un"), TColunaBusca("uvemult", "Mult")},
        QStringLiteral("est join app on estappcod=appcod and appsigla='RE' join pro on estprocod=procod join marcas on "
                       "promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P'"),
        QStringLiteral("estempparcod = :1"), QVariantList{Sessao().Empresa}, 1);
    if (MostrarPesquisaControles({EditProCod, EditProDes}, {}, lista, false, true, true))
        EditProCodExit();
}

void TFormCesta::EditProCodExit()
{
    if (m_estado == Consulta)
        return;
    QString texto = EditProCod->text().trimmed();
    // Leading zeros are dropped before comparing: "007" is handled as "7", and "000" becomes empty
    // and is ignored.
    while (texto.startsWith(QLatin1Char('0')))
        texto.remove(0, 1);
    if (texto.isEmpty() || texto == m_codigoEntrada)
        return;
    const TComponenteCesta c = LerComponenteCesta(dbkuo(), texto.toInt());
    if (c.Produto == 0) {
        // Not a component of the company: the list, so that one can be chosen.
        EditProDes->clear();
        // A choice in the list comes back into `EditProCodExit`, so it passes the same check as a
        // typed code.
        bbProClick();
        return;
    }
    m_codigoEntrada = texto;
    // The code goes back without its zeros, so the text captured at the next entry equals
    // `m_codigoEntrada` and an unchanged code is not checked again.
    EditProCod->setText(texto);
    EditProDes->setText(c.Descricao);
    TratarItemNoPedido(c);
}

void TFormCesta::TratarItemNoPedido(const TComponenteCesta& Componente)
{
    auto existente = std::find_if(m_cesta.Itens.begin(), m_cesta.Itens.end(),
                                  [&](const TComponenteCesta& i) { return i.Produto == Componente.Produto; });
    if (existente == m_cesta.Itens.end()) {
        EditQt->setFocus();
        return;
    }
    const QString resposta = PerguntarRegistroExistente();
    // Choosing to alter only brings the quantity into the edit; the row itself stays until
    // `GravarItemComposicao` replaces it. The other answers empty the entry, after removing the
    // row if that was chosen.
    if (resposta == QLatin1String("mrAlterar")) {
        EditQt->setText(FormatFloat(QStringLiteral("0"), existente->Quantidade));
        EditQt->setFocus();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        m_cesta.Itens.erase(existente);
        mostrarItens();
    }
    limparItem();
    EditProCod->setFocus();
}

void TFormCesta::GravarItemComposicao()
{
    if (m_estado == Consulta)
        return;
    TComponenteCesta c;
    try {
        // The component is validated from the texts now in the edits, not from what
        // `EditProCodExit` found earlier.
        c = ValidarItemComposicao(dbkuo(), EditProCod->text(), EditQt->text());
    } catch (const ERecusaCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        focar(e.Campo());
        return;
    }
    // A product has one row: typing 2 for a component that had 5 leaves 2, not 7.
    auto existente = std::find_if(m_cesta.Itens.begin(), m_cesta.Itens.end(),
                                  [&](const TComponenteCesta& i) { return i.Produto == c.Produto; });
    if (existente != m_cesta.Itens.end())
        *existente = c;
    else
        m_cesta.Itens << c;
    mostrarItens();
    limparItem();
    EditProCod->setFocus();
}

void TFormCesta::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // `Key` is zeroed before the question, so Escape goes no further even when the answer is no.
    // Giving up reloads the saved basket after an alteration and an empty one after an insertion.
    if (Key == Qt::Key_Escape && m_estado != Consulta) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CarregarCesta(m_estado == Alteracao ? m_cesta.Codigo : 0);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
