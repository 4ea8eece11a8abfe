/*
 * Shows the dialog that identifies one imported item by product, packaging, tax codes and customs
 * clearance data. Leaving the product code or picking from the list leads to ProdutoEscolhido,
 * which settles the packaging, reads the details through the proposal screen and, when the product
 * is already in the proposal's items, can load that row's codes into the fields. The origin letter
 * worked out in the constructor limits which CFOPs are accepted, both on leaving the field and on
 * OK. m_produtoLido holds the last accepted product code, so passing through the field unchanged
 * searches nothing. OK checks the fields again and sets Confirmado only when all of them pass;
 * Desembaraco then gives the clearance data in normalized form.
 */
#include "UnFormPropImportacaoIncluiItem.h"

#include "UnFormPropImportacao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavoren {

// Compares the two states after trimming and upper-casing: "sp " against "SP" gives E, "PR"
// against "SP" gives I, and "EX" or an empty supplier gives F whatever the company's state is.
QChar OrigemCFOPEntrada(const QString& EstadoFornecedor, const QString& EstadoEmpresa)
{
    const QString fornecedor = EstadoFornecedor.trimmed().toUpper();
    // A supplier without a state is abroad too, even beside a company whose state is unknown.
    if (fornecedor.isEmpty() || fornecedor == QLatin1String("EX"))
        return u'F';
    return fornecedor == EstadoEmpresa.trimmed().toUpper() ? u'E' : u'I';
}

namespace {

// The state comes from the partner's municipality. The same query serves supplier and company,
// since both are looked up by a partner code.
QString estado(int parceiro)
{
    return AbrirConsultaValor(QStringLiteral("select munufsigla from mun join par on parcod=:0 and parmuncod=muncod"),
                              parceiro)
        .toString()
        .trimmed();
}

// Only the digits count, so "05/03/2024" and "05032024" both give 5 March 2024. Anything but eight
// digits gives an invalid date, and so does an impossible day such as 31/02/2024.
QDate dataDigitada(const QString& texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    if (digitos.size() != 8)
        return QDate();
    return QDate(digitos.mid(4, 4).toInt(), digitos.mid(2, 2).toInt(), digitos.left(2).toInt());
}

} // namespace

TFormPropImportacaoIncluiItem::TFormPropImportacaoIncluiItem(TFormPropImportacao& Proposta, int Fornecedor,
                                                             const TDesembaracoImportacao& Ultimo, QWidget* parent)
    : QDialog(parent), Tela(this), m_proposta(Proposta), m_fornecedor(Fornecedor)
{
    setWindowFlag(Qt::Window);
    auto* area = new QWidget(this);
    // The controls must be built before the lines below fill and connect them.
    Tela.Construir(area, DeclaracaoFormPropImportacaoIncluiItem());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(area);
    setObjectName(QStringLiteral("FormPropImportacaoIncluiItem"));
    setWindowTitle(QStringLiteral("Incluir Item Importado"));
    // Worked out once, as the supplier does not change while the dialog is open; the CFOP list and
    // both CFOP checks use this letter.
    m_origem = OrigemCFOPEntrada(estado(Fornecedor), estado(Sessao().Empresa));

    EditMult->setText(QStringLiteral("1"));
    // The blank first entry stands for no state chosen, which OK refuses. It is also where
    // findText's -1 for an unknown state ends up, through qMax.
    cbUF->addItem(QString());
    cbUF->addItems(EstadosDesembaraco());
    EditCodExport->setText(Ultimo.Exportador);
    cbUF->setCurrentIndex(qMax(0, cbUF->findText(Ultimo.UF)));
    EditLocal->setText(Ultimo.Local);
    EditData->setText(Ultimo.Data);

    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbCancelar, &QPushButton::clicked, this, [this] { done(2); });
    m_modo.Ligar(bbPro);
    connect(bbPro, &QToolButton::clicked, this, [this] { bbProClick(); });
    connect(bbseta, &QToolButton::clicked, this, [this] { m_modo.Avancar(); });
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // A space opens the product list and is swallowed, so it never enters the code. Other keys
        // go through the filter of the current search mode.
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            bbProClick();
            return;
        }
        m_modo.FiltrarTecla(Key);
    };
    connect(bbCFOP, &QToolButton::clicked, this, [this] { bbCFOPClick(); });
    TEventosControle::De(EditProCod)->OnExit = [this](QWidget*) { EditProCodExit(); };
    TEventosControle::De(EditCFOP)->OnExit = [this](QWidget*) { EditCFOPExit(); };
}

int TFormPropImportacaoIncluiItem::ShowModal()
{
    return ProvedorRespostas().ExecutarModal(*this);
}

void TFormPropImportacaoIncluiItem::keyPressEvent(QKeyEvent* e)
{
    // Escape closes with 2, the same result as the Cancel button, instead of QDialog's own reject.
    if (e->key() == Qt::Key_Escape) {
        done(2);
        return;
    }
    // Enter moves to the next field, which runs the exit handler of the one left. Passed on to
    // QDialog, it could press a default button instead.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Empties only the product side; tax codes and clearance data stay as typed. Clearing
// m_produtoLido makes the same code, typed again, be searched again.
void TFormPropImportacaoIncluiItem::LimparProduto()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditProRef, EditUveCod, EditUveDes, EditUveUn})
        e->clear();
    EditMult->setText(QStringLiteral("1"));
    m_produtoLido.clear();
}

void TFormPropImportacaoIncluiItem::EditProCodExit()
{
    const QString texto = EditProCod->text().trimmed();
    if (texto == m_produtoLido)
        return; // unchanged: the descriptions stay
    if (texto.isEmpty()) {
        LimparProduto();
        return;
    }
    // The row is code, description, number of qualifying packagings and the first of them. With a
    // count of 1 and a first of 7, packaging 7 is taken; with a count of 3 the field is left
    // empty, so ProdutoEscolhido has to settle it.
    const QVariantList linha = ProdutoImportacaoPorModo(m_modo, texto, m_fornecedor);
    if (linha.isEmpty()) {
        bbProClick();
        return;
    }
    // One packaging that qualifies (in "C.B." the one with the code) is taken; several go to their list.
    EditUveCod->setText(linha.value(2).toInt() == 1 ? linha.value(3).toString() : QString());
    ProdutoEscolhido(linha.value(0).toInt());
}

void TFormPropImportacaoIncluiItem::bbProClick()
{
    // The product already shown filters nothing: the list opens whole.
    const QString texto = EditProCod->text() == m_produtoLido ? QString() : EditProCod->text();
    EditUveCod->clear();
    if (!MostrarPesquisa(nullptr, {EditProCod, EditUveCod}, {EditProDes},
                         ListaProdutosImportacao(m_modo, texto, m_fornecedor), false, true, true)) {
        if (m_produtoLido.isEmpty())
            LimparProduto();
        return;
    }
    ProdutoEscolhido(EditProCod->text().trimmed().toInt());
}

void TFormPropImportacaoIncluiItem::ProdutoEscolhido(int Produto)
{
    // The only packaging for entry is taken at once; several are chosen from their list.
    if (EditUveCod->text().trimmed().toInt() <= 0) {
        // Count and minimum come in one query: when the count is 1, the minimum is that only
        // packaging. Any other count, zero included, goes to the list, and leaving the list
        // without a choice empties the product.
        const QVariantList u = AbrirConsultaValor(QStringLiteral("select count(*), min(uvecod) from uve where "
                                                                 "uveprocod = :0 and uvedispentr = 'S'"),
                                                  Produto)
                                   .toList();
        if (u.value(0).toInt() == 1)
            EditUveCod->setText(u.value(1).toString());
        else if (!MostrarPesquisa(nullptr, {EditUveCod}, {EditUveDes, EditUveUn},
                                  Lookups::EmbalagemEntradaProduto.Listagem({Produto}), false, true, true)) {
            LimparProduto();
            return;
        }
    }
    const std::optional<TInfoProduto> info = m_proposta.ObterInfoProduto(Produto, EditUveCod->text().trimmed().toInt());
    if (!info) {
        LimparProduto();
        return;
    }
    EditProCod->setText(QString::number(Produto));
    EditProDes->setText(info->Descricao);
    EditProRef->setText(info->Referencia);
    EditUveDes->setText(info->UveDes);
    EditUveUn->setText(info->Unidade);
    EditMult->setText(FormatFloat(QStringLiteral("#0.####"), info->Multiplicador));
    // The field now holds the product code even if a reference or bar code was typed, so the next
    // exit finds it unchanged and does not search by that code.
    m_produtoLido = EditProCod->text();
    TQuery& itens = m_proposta.DM->QPII;
    // Locate also moves the proposal's item dataset to the found row, and the fields below are
    // read from that row. A product not yet in the proposal keeps the codes and clearance already
    // on the dialog.
    if (!itens.Locate(QStringLiteral("piiprocod"), Produto))
        return;
    // Any answer but 6 empties the product, so an item already in the proposal is not continued
    // without consent.
    if (MostrarMensagem(QStringLiteral("produto já inserido, deseja alterar?"), tmConfirmacao) != 6) {
        LimparProduto();
        return;
    }
    EditCST->setText(itens[u"piicstcod"].AsString());
    EditCFOP->setText(itens[u"piicfopcod"].AsString());
    EditCSTIPI->setText(itens[u"piicstipicod"].AsString());
    EditCSTPisCofins->setText(itens[u"piicstpiscofinscod"].AsString());
    EditCodExport->setText(itens[u"piiimpcodexportador"].AsString());
    cbUF->setCurrentIndex(qMax(0, cbUF->findText(itens[u"piiimpufdesembaraco"].AsString().trimmed())));
    EditLocal->setText(itens[u"piiimplocaldesembaraco"].AsString());
    // A null date must show as an empty field, so it is tested before formatting.
    EditData->setText(itens[u"piiimpdtdesembaraco"].IsNull()
                          ? QString()
                          : itens[u"piiimpdtdesembaraco"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
}

// An empty CFOP may be left for later, as OK demands it. A code that does not exist for the
// supplier's origin opens the list; text that is no number counts as code 0 here.
void TFormPropImportacaoIncluiItem::EditCFOPExit()
{
    const QString texto = EditCFOP->text().trimmed();
    if (texto.isEmpty() || Lookups::CFOPEntradaOrigem.Existe(texto.toInt(), {QString(m_origem)}))
        return;
    bbCFOPClick();
}

void TFormPropImportacaoIncluiItem::bbCFOPClick()
{
    // Leaving the list without a choice clears the field, so a code that was just rejected does
    // not remain.
    if (!MostrarPesquisa(nullptr, {EditCFOP}, {}, Lookups::CFOPEntradaOrigem.Listagem({QString(m_origem)}), false,
                         true, true))
        EditCFOP->clear();
}

// The message comes before the focus change, so the user returns to the field to correct. The
// result is always false; bbOKClick discards it to leave in one statement.
bool TFormPropImportacaoIncluiItem::Recusar(QWidget* Controle, const char* Mensagem)
{
    MostrarMensagem(QString::fromUtf8(Mensagem), tmAdvertencia);
    Controle->setFocus();
    return false;
}

// The checks run in order and the first failure ends the click with the dialog still open, so one
// message is shown at a time.
void TFormPropImportacaoIncluiItem::bbOKClick()
{
    const auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    if (EditProCod->text().trimmed().toInt() <= 0)
        return void(Recusar(EditProCod, "Informe o Produto"));
    // The focus goes to the product code because the packaging is settled from there.
    if (EditUveCod->text().trimmed().toInt() <= 0)
        return void(Recusar(EditProCod, "Informe a Embalagem"));
    // The text is copied because replace changes it in place. "1,5" is read as 1.5, while
    // "1.234,5" becomes "1.234.5", which is no number, gives 0 and is refused.
    if (QString(EditMult->text()).replace(u',', u'.').toDouble() <= 0)
        return void(Recusar(EditMult, "Informe o Multiplicador"));
    if (vazio(EditCST))
        return void(Recusar(EditCST, "Informe a CST de ICMS"));
    if (vazio(EditCFOP))
        return void(Recusar(EditCFOP, "Informe o CFOP"));
    // A code typed and confirmed at once is checked here as well: IPI from 50 up and CFOPs of another origin are
    // not entry codes of this supplier.
    if (!Lookups::CFOPEntradaOrigem.Existe(EditCFOP->text().trimmed().toInt(), {QString(m_origem)}))
        return void(Recusar(EditCFOP, "Informe o CFOP"));
    if (vazio(EditCSTIPI) || !Lookups::CSTIPIEntrada.Existe(EditCSTIPI->text().trimmed()))
        return void(Recusar(EditCSTIPI, "Informe a CST de IPI"));
    if (vazio(EditCSTPisCofins))
        return void(Recusar(EditCSTPisCofins, "Informe a CST de Pis/Cofins"));
    if (vazio(EditCodExport))
        return void(Recusar(EditCodExport, "Informe o Código da Exportação"));
    if (cbUF->currentText().trimmed().isEmpty())
        return void(Recusar(cbUF, "Informe a UF de desembaraço aduaneiro"));
    if (vazio(EditLocal))
        return void(Recusar(EditLocal, "Informe o Local de desembaraço aduaneiro"));
    if (!dataDigitada(EditData->text()).isValid())
        return void(Recusar(EditData, "Informe a Data de desembaraço aduaneiro"));
    Confirmado = true;
    done(1);
}

// The date is rewritten as dd/MM/yyyy, so "05032024" comes out as "05/03/2024"; an invalid one
// gives an empty text. The constructor takes the same structure to prefill a later opening.
TDesembaracoImportacao TFormPropImportacaoIncluiItem::Desembaraco() const
{
    return {EditCodExport->text().trimmed(), cbUF->currentText().trimmed(), EditLocal->text().trimmed(),
            dataDigitada(EditData->text()).toString(QStringLiteral("dd/MM/yyyy"))};
}

} // namespace tavoren
