/*
 * Settles price, discount and quantity of one product before it joins the counter order.
 * CarregarDadosDoItem copies the entry from the counter screen, the edit and exit handlers keep
 * sale value, rate and total in step, and Button1Click copies the result back and has the screen
 * insert it. The edits themselves hold the state between these steps; amounts are read from them
 * as whole cents and written back with four places. EditVlProduto is the fixed base of each
 * discount, and m_descontoQtde tells whether a quantity band set the current rate.
 */
#include "UnPVBalcaoBuscaProInsert.h"

#include "UnPVBalcao.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "sales/orders/UnPoliticaPVI.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnRegrasItemPedido.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace tavoren {

namespace {

// Also used for rates, where the unit is a hundredth of a percent: "12,50" gives 1250. Text that
// cannot be read, such as a value half typed, counts as 0, so the handlers need no error path of
// their own.
qint64 centavos(const QString& texto)
{
    try {
        return ParaCentavos(texto);
    } catch (const ConversionError&) {
        return 0;
    }
}

// Cents (or hundredths of a percent) with four places: "45,0000".
QString quatroCasas(qint64 centesimos)
{
    // Dividing by 100.0 and not by 100 keeps the decimals: 1250 gives 12.5, shown as "12,5000",
    // where a whole-number division would give 12.
    return FormatFloat(QStringLiteral("#0.0000"), centesimos / 100.0);
}

} // namespace

TFormPVBalcaoBuscaProInsert::TFormPVBalcaoBuscaProInsert(TFormPVBalcao& Tela, QWidget* parent)
    : TFormBase(parent), m_tela(Tela)
{
    DefinirAjudaF1(this, 52);
    // The controls exist only after this call, so the picture label and the edits must not be
    // touched before it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVBalcaoBuscaProInsert(), {});
    setObjectName(QStringLiteral("FormPVBalcaoBuscaProInsert"));
    setWindowTitle(QStringLiteral("FormPVBalcaoBuscaProInsert"));
    ImgFotoProduto->setAlignment(Qt::AlignCenter);
    QLineEdit* qtde = edit("EditQtde");
    // The quantity takes digits, ',', Backspace and Enter; Enter hands the item over.
    TEventosControle::De(qtde)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // The key is set to 0 before the item is handed over, so that Enter is not handled again
    // elsewhere.
    TEventosControle::De(qtde)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            Button1Click();
        }
    };
    // textEdited is emitted for the user's typing but not for setText. The handlers can therefore
    // write into each other's fields without starting one another in a circle.
    connect(qtde, &QLineEdit::textEdited, this, [this] { EditQtdeKeyUp(); });
    for (const char* nome : {"EditVlVenda", "EditPercDescAplicado"})
        connect(edit(nome), &QLineEdit::textEdited, this, [this] { calculaSTIPI(); });
}

QLineEdit* TFormPVBalcaoBuscaProInsert::edit(const char* Nome) const
{
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
}

void TFormPVBalcaoBuscaProInsert::FormShow()
{
    TFormBase::FormShow();
    CarregarDadosDoItem();
}

void TFormPVBalcaoBuscaProInsert::CarregarDadosDoItem()
{
    // Both flags start at false, so a band found for the previous product does not count for this
    // one.
    m_descontoQtde = false;
    m_tela.DefinirDescontoQtdeAplicado(false);
    const auto daTela = [this](const char* nome) {
        return m_tela.Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->text();
    };
    const TPrecoItem& preco = m_tela.Preco();
    const int produto = daTela("EditProCod").toInt();
    // Copied as text, exactly as the counter screen shows them. EditPercDesc and EditPercAum are
    // written again further down from the price itself, with four places.
    for (const char* nome : {"EditProCod", "EditProDes", "EditEmbDes", "EditUn", "EditMaster", "EditEstoqueGerencial",
                             "EditEstoqueContabil", "EditPromocao", "EditPercDesc", "EditPercAum"})
        edit(nome)->setText(daTela(nome));
    // The picture, when its file exists.
    const QString foto =
        AbrirConsultaValor(QStringLiteral("select proarqfoto from pro where procod = :0"), produto).toString().trimmed();
    if (!foto.isEmpty() && QFileInfo::exists(foto)) {
        // A file that cannot be read as JPG gives a null pixmap, and the label is then left alone.
        // The target size is at least 160 x 120, so a label that has not been laid out yet does
        // not shrink the picture to nothing.
        QPixmap imagem(foto, "JPG");
        if (!imagem.isNull())
            ImgFotoProduto->setPixmap(imagem.scaled(ImgFotoProduto->size().expandedTo(QSize(160, 120)),
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    edit("EditEstoqueReservado")
        ->setText(FormatFloat(QStringLiteral("#0.0000"),
                              QuantidadeAtendidaProduto(m_tela.Empresa(), m_tela.CodigoPedido(), produto)));
    // Product value, sale value and final value all start from the same price, which matches the
    // applied rate of 0 set below.
    const qint64 venda = centavos(preco.VlVenda);
    edit("EditVlProduto")->setText(quatroCasas(venda));
    edit("EditVlVenda")->setText(quatroCasas(venda));
    edit("EditPviVlFinal")->setText(quatroCasas(venda));
    edit("EditPercDesc")->setText(FormatFloat(QStringLiteral("#0.0000"), preco.PercDesc));
    edit("EditPercAum")->setText(FormatFloat(QStringLiteral("#0.0000"), preco.PercAum));
    // The test keeps a divisor of 0 out of the division. A price of 12000 cents with a divisor of
    // 12 gives 1000, shown as "10,0000"; without a divisor the unit value equals the sale value.
    edit("EditVlUnit")->setText(quatroCasas(preco.DivisorUnidade > 0 ? MultiplicarDividir(venda, 1, preco.DivisorUnidade)
                                                                     : venda));
    edit("EditPercDescAplicado")->setText(quatroCasas(0));
    // A quantity that is already there is kept; only an empty one becomes 1.
    if (edit("EditQtde")->text().trimmed().isEmpty())
        edit("EditQtde")->setText(QStringLiteral("1"));
    // The tax data, only warned about.
    const QString recusa = RecusaTributacaoItem(m_tela.Empresa(), m_tela.QueryPV[u"pvopnfcod"].AsInteger(),
                                                m_tela.Cliente(), m_tela.Livro(), produto);
    // After the warning the method ends, and the dialog stays open with the values set above. Band
    // and total are then worked out when the quantity is edited.
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    edit("EditPercDescAplicado")->setFocus();
    if (auto* b = Componentes.Controle(QStringLiteral("bbDescQtde")))
        b->setEnabled(!m_tela.Faixas().isEmpty());
    localizarDescQtde();
    calculaSTIPI();
}

void TFormPVBalcaoBuscaProInsert::localizarDescQtde()
{
    // The discount is always taken from the product value and not from the sale value, because
    // this runs at each edit of the quantity and would otherwise discount an amount already
    // discounted.
    const qint64 produto = centavos(edit("EditVlProduto")->text());
    const int n = int(edit("EditQtde")->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    const TFaixaDescontoQtde* faixa = FaixaDaQuantidade(m_tela.Faixas(), n);
    if (!faixa) {
        // The product value is put back only when a band had set the rate. A rate or value typed
        // by the seller outside any band is not overwritten.
        if (m_descontoQtde) {
            edit("EditPercDescAplicado")->setText(QStringLiteral("0,00"));
            edit("EditVlVenda")->setText(quatroCasas(produto));
        }
        m_descontoQtde = false;
        edit("EditDescQtdeCod")->clear();
        return;
    }
    // The rate in hundredths of a percent: 5 becomes 500. Rounding matters because a product such
    // as 4.35 * 100 can come out just under 435 in floating point, and plain truncation would lose
    // a hundredth.
    const qint64 taxa = std::llround(faixa->Taxa * 100);
    edit("EditPercDescAplicado")->setText(FormatFloat(QStringLiteral("#,##0.0000"), faixa->Taxa));
    // For a product value of 10000 cents and a rate of 500, the discount is 10000 * 500 / 10000 =
    // 500, and the sale value becomes 9500, shown as "95,0000".
    edit("EditVlVenda")->setText(quatroCasas(produto - MultiplicarDividir(produto, taxa, 10000)));
    edit("EditDescQtdeCod")->setText(QString::number(faixa->Politica));
    m_descontoQtde = true;
}

// Recomputes the total from what the edits hold now, so a method that changes the sale value or
// the quantity has to write its edits first and call this last.
void TFormPVBalcaoBuscaProInsert::calculaSTIPI()
{
    TPoliticaPVI politica;
    const QString quantidade = edit("EditQtde")->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    const QString venda = DeCentavos(centavos(edit("EditVlVenda")->text()));
    bool ok = false;
    // An unreadable quantity sets ok to false and counts as 0; the tax lookup is then skipped, so
    // it never gets text that is not a number.
    politica.Quantidade = quantidade.toDouble(&ok);
    politica.ValorVenda = venda.toDouble();
    // The tax substitution of the line total, every input bound.
    if (ok)
        politica.ValorST = ValorSTItem(m_tela.Empresa(), m_tela.Livro(), edit("EditProCod")->text().toInt(), quantidade,
                                       venda)
                               .toDouble();
    edit("EditPviVlFinal")->setText(FormatFloat(QStringLiteral("#,##0.0000"), politica.CalcularValorTotal()));
}

void TFormPVBalcaoBuscaProInsert::EditQtdeKeyUp()
{
    // The band comes first because it may replace the sale value from which the total is computed.
    localizarDescQtde();
    calculaSTIPI();
}

void TFormPVBalcaoBuscaProInsert::EditVlVendaExit()
{
    const qint64 produto = centavos(edit("EditVlProduto")->text());
    // Without a product, or with a product value of 0, there is no base for a rate, and the
    // division further down would be by zero.
    if (edit("EditProCod")->text().toInt() <= 0 || produto <= 0)
        return;
    // An emptied field means a sale value of 0, which the formula below turns into a rate of 100
    // percent.
    if (edit("EditVlVenda")->text().trimmed().isEmpty())
        edit("EditVlVenda")->setText(QStringLiteral("0"));
    const qint64 venda = centavos(edit("EditVlVenda")->text());
    const int divisor = qMax(m_tela.Preco().DivisorUnidade, 1);
    // The rate is the difference measured against the product value: 10000 cents sold at 9500
    // gives 500 * 10000 / 10000 = 500, shown as "5,0000". A sale value above the product value
    // gives a negative rate.
    edit("EditPercDescAplicado")->setText(quatroCasas(MultiplicarDividir(produto - venda, 10000, produto)));
    edit("EditVlUnit")->setText(quatroCasas(MultiplicarDividir(venda, 1, divisor)));
    calculaSTIPI();
}

void TFormPVBalcaoBuscaProInsert::EditPercDescAplicadoExit()
{
    const qint64 produto = centavos(edit("EditVlProduto")->text());
    if (edit("EditProCod")->text().toInt() <= 0 || produto <= 0)
        return;
    if (edit("EditPercDescAplicado")->text().trimmed().isEmpty())
        edit("EditPercDescAplicado")->setText(QStringLiteral("0"));
    const qint64 taxa = centavos(edit("EditPercDescAplicado")->text());
    // The reverse of EditVlVendaExit: 10000 cents at a rate of 250 leaves 10000 * 9750 / 10000 =
    // 9750, shown as "97,5000".
    const qint64 venda = MultiplicarDividir(produto, 10000 - taxa, 10000);
    // A divisor below 1 is taken as 1, so the unit value then equals the sale value and nothing is
    // divided by zero.
    const int divisor = qMax(m_tela.Preco().DivisorUnidade, 1);
    edit("EditVlVenda")->setText(quatroCasas(venda));
    edit("EditVlUnit")->setText(quatroCasas(MultiplicarDividir(venda, 1, divisor)));
    calculaSTIPI();
}

void TFormPVBalcaoBuscaProInsert::bbOrigemPrecoClick()
{
    MostrarMensagem(m_tela.Preco().Mensagem, tmInformacao);
}

void TFormPVBalcaoBuscaProInsert::bbDescQtdeClick()
{
    m_tela.bbDescQtdeClick();
}

void TFormPVBalcaoBuscaProInsert::Button1Click()
{
    // The value typed last is taken as the user left it.
    if (focusWidget() == edit("EditVlVenda"))
        EditVlVendaExit();
    else if (focusWidget() == edit("EditPercDescAplicado"))
        EditPercDescAplicadoExit();
    const auto paraTela = [this](const char* nome, const QString& texto) {
        m_tela.Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->setText(texto);
    };
    for (const char* nome : {"EditEstoqueGerencial", "EditEstoqueContabil", "EditVlProduto", "EditPromocao",
                             "EditDescQtdeCod", "EditPercDesc", "EditPercAum", "EditPercDescAplicado", "EditQtde"})
        paraTela(nome, edit(nome)->text());
    // These two are brought from four places back to plain cents before they go to the counter
    // screen, whereas the fields above are handed over with their text unchanged.
    paraTela("EditVlUnit", DeCentavos(centavos(edit("EditVlUnit")->text())));
    paraTela("EditVlVenda", DeCentavos(centavos(edit("EditVlVenda")->text())));
    // InserirItem takes no arguments and works from the counter screen's own entry, so the fields
    // and this flag have to be in place before it is called.
    m_tela.DefinirDescontoQtdeAplicado(m_descontoQtde);
    m_tela.InserirItem();
    SetModalResult(mrOk);
    close();
}

} // namespace tavoren
