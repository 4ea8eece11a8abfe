/*
 * Runs the dialog that completes one item of an import invoice, reading and writing through the
 * invoice screen that opened it. A product arrives by a typed code or from the supplier's listing,
 * and both ways end in AplicarProduto, which fills the boxes and then either loads an item already
 * holding that product or proposes codes from the supplier's last entry. The item cursor belongs
 * to the screen and is shared, so its row is noted before a search may move it. Confirming checks
 * the boxes and sets Resultado; Respostas then turns their text into values.
 */
#include "UnFormNFImportacaoIncluiItem.h"

#include "UnFormNFImportacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "goods/services/UnConferenciaNotaEntrada.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

TFormNFImportacaoIncluiItem::TFormNFImportacaoIncluiItem(TFormNFImportacao* Tela)
    : TFormBase(Tela), m_tela(Tela), QueryNFIUE(SQLUltimaEntradaItem())
{
    setWindowFlag(Qt::Window); // a taskbar button of its own
    // Creates the controls, so every Ed() or Componentes.Controle call has to come after it. "nf"
    // in the declaration is bound to the screen's own data source, not to a copy.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFImportacaoIncluiItem(), {{"nf", &Tela->DM->DsNF}});
    Ed("EditMult")->setText(QStringLiteral("1"));
    // With nothing selected, btnOKClick insists on a choice instead of accepting the first state
    // of the list.
    cbDIUF->setCurrentIndex(-1);
    for (const char* nome : {"EditDICodExport", "EditDILocal", "EditDIDtDesemb", "EditMult"})
        TEventosControle::De(Ed(nome))->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    auto* bbPro = Componentes.Controle<QAbstractButton>(QStringLiteral("bbPro"));
    m_modoBusca.Ligar(bbPro);
    connect(Componentes.Controle<QAbstractButton>(QStringLiteral("bbseta")), &QAbstractButton::clicked, this,
            [this] { m_modoBusca.Avancar(); });
    // A space lists the products; in "Pro." only digits are typed.
    TEventosControle::De(Ed("EditProCod"))->OnKeyPress = [this, bbPro](QWidget*, QChar& k) {
        // The space has to reach the search before the filter, which in "Pro." lets only digits
        // through.
        AcionarPesquisaEspaco(Ed("EditProCod"), k, nullptr, bbPro);
        m_modoBusca.FiltrarTecla(k);
    };
}

// Boxes are looked up by their declared name, so a misspelt or renamed one still compiles and
// shows up only at run time.
QLineEdit* TFormNFImportacaoIncluiItem::Ed(const char* Nome) const
{
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
}

// A state missing from the clearance list gives index -1, which leaves the combo unselected and
// the question open for btnOKClick.
void TFormNFImportacaoIncluiItem::Propor(const TUltimaDeclaracao& Ultima)
{
    Ed("EditDICodExport")->setText(Ultima.Exportador);
    cbDIUF->setCurrentIndex(TFormNFImportacao::IndiceUFDesembaraco(Ultima.UF));
    Ed("EditDILocal")->setText(Ultima.Local);
    Ed("EditDIDtDesemb")->setText(Ultima.DataDesembaraco);
}

// Converts without checking: an empty or non-numeric product becomes 0. The values are complete
// only after btnOKClick has accepted them.
TItemImportadoCompleto TFormNFImportacaoIncluiItem::Respostas() const
{
    TItemImportadoCompleto r;
    r.Produto = Ed("EditProCod")->text().trimmed().toInt();
    r.Embalagem = Ed("EditUveCod")->text().trimmed().toInt();
    r.Multiplicador = ConverterTextoNumero(Ed("EditMult")->text());
    r.CST = Ed("EditCST")->text().trimmed();
    r.CFOP = Ed("EditCFOP")->text().trimmed();
    r.CSTIPI = Ed("EditCSTIPI")->text().trimmed();
    r.CSTPisCofins = Ed("EditCSTPisCofins")->text().trimmed();
    r.Exportador = Ed("EditDICodExport")->text().trimmed();
    r.UF = cbDIUF->currentIndex() >= 0 ? cbDIUF->currentText() : QString();
    r.Local = Ed("EditDILocal")->text().trimmed();
    r.DataDesembaraco = Ed("EditDIDtDesemb")->text();
    return r;
}

void TFormNFImportacaoIncluiItem::EditProCodEnter()
{
    m_codigoAoEntrar = Ed("EditProCod")->text().trimmed();
}

void TFormNFImportacaoIncluiItem::EditProCodExit()
{
    const QString codigo = Ed("EditProCod")->text().trimmed();
    // Passing through the box without changing it must not search again, as that would overwrite a
    // multiplier or codes already typed.
    if (codigo.isEmpty() || codigo == m_codigoAoEntrar)
        return;
    TQuery& itens = m_tela->DM->QNFI;
    // Noted before AplicarProduto, whose Locate may move the cursor; CarregarItemExistente returns
    // to this row when the user declines.
    m_linhaAoEntrar = itens.RecNo();
    // The invoice's supplier must sell the product: its link gives the multiplier.
    const QVariantList p = m_tela->ProdutoFornecedor(codigo, m_modoBusca.Modo());
    if (p.isEmpty()) {
        for (const char* e : {"EditProCod", "EditProDes", "EditUveCod", "EditUveDes", "EditUN", "EditProRef"})
            Ed(e)->clear();
        MostrarMensagem(QStringLiteral("Produto não encontrado para o fornecedor da nota."), tmAdvertencia);
        return;
    }
    AplicarProduto(p.value(0).toInt(), p.value(2).toInt());
}

void TFormNFImportacaoIncluiItem::bbProClick()
{
    TQuery& itens = m_tela->DM->QNFI;
    m_linhaAoEntrar = itens.RecNo();
    // The listing writes the chosen code and packaging into the boxes, from where they are read
    // back below. Closing it without a choice skips AplicarProduto.
    if (!MostrarPesquisa(nullptr, {Ed("EditProCod"), Ed("EditUveCod")}, {Ed("EditProDes")},
                         m_tela->ListaProdutosFornecedor(), false, true, true))
        return;
    AplicarProduto(Ed("EditProCod")->text().trimmed().toInt(), Ed("EditUveCod")->text().trimmed().toInt());
}

void TFormNFImportacaoIncluiItem::AplicarProduto(int Produto, int Embalagem)
{
    // Positions used from the list: 1 packaging description, 2 unit, 4 multiplier, 5 product
    // description, 6 reference. Without a supplier link the multiplier is 0, shown as "0", and
    // btnOKClick then asks for one.
    const QVariantList info = m_tela->ObterInfoProduto(Produto, Embalagem);
    Ed("EditProCod")->setText(QString::number(Produto));
    Ed("EditProDes")->setText(info.value(5).toString());
    Ed("EditUveCod")->setText(QString::number(Embalagem));
    Ed("EditUveDes")->setText(info.value(1).toString());
    Ed("EditUN")->setText(info.value(2).toString());
    Ed("EditProRef")->setText(info.value(6).toString());
    Ed("EditMult")->setText(FormatFloat(QStringLiteral("0.####"), info.value(4).toDouble()));
    // The box may have held a reference or bar code and now holds the product code; remembering
    // that code keeps the next exit from searching for it again.
    m_codigoAoEntrar = QString::number(Produto);
    TQuery& itens = m_tela->DM->QNFI;
    // A match leaves the cursor on the found item, and CarregarItemExistente reads its values from
    // there.
    if (itens.Locate(QStringLiteral("nfiprocod"), Produto)) {
        CarregarItemExistente();
        return;
    }
    // The supplier's last entry of the product proposes its CFOP and ICMS CST.
    const RegistroOperacaoFiscal& op = m_tela->DM->Operacao;
    QueryNFIUE.Close();
    // The values are bound by position, so their order must follow the parameters of
    // SQLUltimaEntradaItem.
    QueryNFIUE.Open(QVariantList{op.Status, op.Tipo, Produto, Embalagem, m_tela->DM->QNF[u"nfparcod"].AsInteger(),
                                 Sessao().Empresa});
    if (QueryNFIUE.IsEmpty())
        return;
    // A last entry without a CFOP leaves the box as it was, while the CST below is replaced in any
    // case.
    if (QueryNFIUE[u"nficfopcod"].AsInteger() > 0)
        Ed("EditCFOP")->setText(QueryNFIUE[u"nficfopcod"].AsString());
    Ed("EditCST")->setText(QueryNFIUE[u"nficstcod"].AsString().trimmed());
}

void TFormNFImportacaoIncluiItem::CarregarItemExistente()
{
    TQuery& itens = m_tela->DM->QNFI;
    // Any answer but yes counts as a refusal: the product is cleared and the cursor goes back to
    // the row noted before the search.
    if (MostrarMensagem(QStringLiteral("produto já inserido, deseja alterar?"), tmConfirmacao) != mrYes) {
        for (const char* e : {"EditProCod", "EditProDes", "EditProRef", "EditMult"})
            Ed(e)->clear();
        m_codigoAoEntrar.clear();
        if (m_linhaAoEntrar > 0)
            itens.SetRecNo(m_linhaAoEntrar);
        return;
    }
    // The answers then go to that item: the screen's current row stays on it.
    Ed("EditCST")->setText(itens[u"nficstcod"].AsString());
    Ed("EditCFOP")->setText(itens[u"nficfopcod"].AsString());
    Ed("EditCSTIPI")->setText(itens[u"nficstipicod"].AsString());
    Ed("EditCSTPisCofins")->setText(itens[u"nficstpiscofinscod"].AsString());
    Ed("EditDICodExport")->setText(itens[u"nfiimpcodexportador"].AsString());
    cbDIUF->setCurrentIndex(TFormNFImportacao::IndiceUFDesembaraco(itens[u"nfiimpufdesembaraco"].AsString()));
    Ed("EditDILocal")->setText(itens[u"nfiimplocaldesembaraco"].AsString());
    // A null date gives an empty box; otherwise the text has the same day/month/year form that
    // btnOKClick parses.
    Ed("EditDIDtDesemb")->setText(itens[u"nfiimpdtdesembaraco"].IsNull()
                                      ? QString()
                                      : itens[u"nfiimpdtdesembaraco"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFormNFImportacaoIncluiItem::btnOKClick()
{
    const auto preenchido = [this](const char* e) { return !Ed(e)->text().trimmed().isEmpty(); };
    const auto positivo = [this](const char* e) { return ConverterTextoNumero(Ed(e)->text()) > 0; };
    // Looks for a digit rather than for text, so a box holding only separators, such as "/  /",
    // counts as empty.
    bool digitos = false;
    for (QChar c : Ed("EditDIDtDesemb")->text())
        digitos = digitos || c.isDigit();
    // The order of the rows is the order of the complaints: only the first failing rule is
    // reported and focused. A missing packaging sends the focus to the product, since choosing the
    // product is what fills it.
    const struct {
        bool ok;
        QWidget* controle;
        const char* mensagem;
    } regras[] = {{positivo("EditProCod"), Ed("EditProCod"), "Informe o Produto"},
                  {positivo("EditUveCod"), Ed("EditProCod"), "Informe a Embalagem"},
                  {positivo("EditMult"), Ed("EditMult"), "Informe o Multiplicador"},
                  {preenchido("EditCST"), Ed("EditCST"), "Informe a CST de ICMS"},
                  {preenchido("EditCFOP"), Ed("EditCFOP"), "Informe o CFOP"},
                  {preenchido("EditCSTIPI"), Ed("EditCSTIPI"), "Informe a CST de IPI"},
                  {preenchido("EditCSTPisCofins"), Ed("EditCSTPisCofins"), "Informe a CST de Pis/Cofins"},
                  {preenchido("EditDICodExport"), Ed("EditDICodExport"), "Informe o Código da Exportação"},
                  {cbDIUF->currentIndex() >= 0, cbDIUF, "Informe a UF de desembaraço aduaneiro"},
                  {preenchido("EditDILocal"), Ed("EditDILocal"), "Informe o Local de desembaraço aduaneiro"},
                  {digitos, Ed("EditDIDtDesemb"), "Informe a Data de desembaraço aduaneiro"}};
    for (const auto& r : regras)
        if (!r.ok) {
            MostrarMensagem(QString::fromUtf8(r.mensagem), tmAdvertencia);
            r.controle->setFocus();
            return;
        }
    // A date that cannot be is refused here, before the item takes it.
    if (!QDate::fromString(Ed("EditDIDtDesemb")->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        // Reached by a text such as 31/02/2024, which has digits and so passes the table but is no
        // calendar date.
        MostrarMensagem(QStringLiteral("Informe a Data de desembaraço aduaneiro"), tmAdvertencia);
        Ed("EditDIDtDesemb")->setFocus();
        return;
    }
    // Set only once every rule holds; btnCancelarClick leaves Resultado untouched.
    Resultado = true;
    SetModalResult(mrOk);
}

void TFormNFImportacaoIncluiItem::btnCancelarClick()
{
    SetModalResult(mrCancel);
}

} // namespace tavoren
