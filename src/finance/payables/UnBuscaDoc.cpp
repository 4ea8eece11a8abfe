/*
 * Builds and runs a modal search that rewrites the caller's list query from what the user typed.
 * FormShow sets the starting values once, Filtros turns the controls into a plain structure,
 * SQLBuscaDocumentos turns that structure into a statement with bound values, and
 * tbSelecionarClick reopens the caller's dataset with it. The dialog keeps only references to that
 * dataset and its grid, so both must outlive it. After a successful search the grid's edit mode
 * follows whether rows were found, and then the caller's callback runs.
 */
#include "UnBuscaDoc.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>

namespace tavoren {

namespace {

// The text stops inside the join with tc, so the condition added next must start with "and".
// dias_atraso is floored at 0 only while docdpag is null: due on the 10th and unpaid, it gives 5
// on the 15th and 0 on the 8th, but a title paid on the 8th gives -2. valor_pag for 100 with 5
// discount and 2 interest is 97.
const char* const kCabeca =
    "select docempparcod, docdevparcod, pardes, doccod, cast('' as char(1)) as check, doctipo, docsta, docdvenc, "
    "docv, docnum, doctccod, docbancod, docdescb, docjurosb, docdesc, docjuros, docdpag, docdbai, docag, doccc, "
    "doc_pagdoc_id, cast(docdlan as date) as docdlan, docdsta, docfunparcod, doc_conta_id, doc_notafiscal, "
    "docv - docdescb + docjurosb as valor_pag, tctdoc as cob, tcdes as cobranca, bandes as banco, "
    "conta_descricao as conta, "
    "(case when docdpag is null then case when cast(now() as date) - cast(docdvenc as date) < 0 then 0 "
    "else cast(now() as date) - cast(docdvenc as date) end else cast(docdpag as date) - cast(docdvenc as date) end) "
    "as dias_atraso from doc join tc on doctccod = tccod ";

// Indexed by the position of the entry chosen in ComboBoxSit, so the order here and in the
// dialog's declaration must stay the same.
const char* const kSituacoes[] = {
    " and docsta not in ('EX','RN','BA','DR','DD')",
    " and docsta not in ('EX','RN','BA','DR','DD','AC')",
    " and docsta in ('AC')",
};

// Blank or non-numeric text gives 0, which the statement builder reads as "no condition".
int Codigo(const QLineEdit* e)
{
    bool ok = false;
    const int c = e->text().trimmed().toInt(&ok);
    return ok ? c : 0;
}

} // namespace

// Each fragment numbers its own parameters from :0. The order of the pieces matters: type
// condition, remaining joins, "where", then the optional conditions and the sort.
TTrechoSQL SQLBuscaDocumentos(const TFiltrosBuscaDoc& f)
{
    TTrechoSQL s(QString::fromLatin1(kCabeca));
    // This lands in the join condition of tc; as that is an inner join, it filters rows just as a
    // where clause would.
    s += f.Pagar ? QStringLiteral(" and doctipo in ('CPF','CPO') ")
                 : QStringLiteral(" and doctipo in ('CRC','CRO') and tctdoc = 'CH' ");
    s += QStringLiteral("join conta on doc_conta_id = conta_id left join ban on docbancod = bancod "
                        "left join par on docdevparcod = parcod where docdbai is null");
    if (f.Cobranca > 0)
        s += TTrechoSQL(QStringLiteral(" and doctccod = :0"), {f.Cobranca});
    // The bound keeps an index of -1, which a combo without a selection returns, on the first
    // entry.
    s += QString::fromLatin1(kSituacoes[qBound(0, f.Situacao, 2)]);
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1")
                            .arg(f.PorLancamento ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")),
                        {f.Inicio, f.Fim});
    if (f.Parceiro > 0)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {f.Parceiro});
    if (!f.Documento.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and docnum like :0"), {PadraoContendo(f.Documento)});
    if (!f.NotaFiscal.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(doc_notafiscal as varchar(254)) like :0"),
                        {PadraoContendo(f.NotaFiscal)});
    if (!f.NossoNumero.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and docnn like :0"), {PadraoContendo(f.NossoNumero)});
    if (!f.Valor.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(docv as varchar(254)) like :0"), {PadraoContendo(f.Valor)});
    s += QStringLiteral(" order by docdvenc, docnum, doccod");
    return s;
}

// Any party kind other than exactly "CLIENTE" makes this the payables search.
TFormBuscaDoc::TFormBuscaDoc(TQuery& Lista, TDBGrid& Grade, const QString& TipoParceiro, QWidget* parent)
    : TFormBase(parent), m_lista(Lista), m_grade(Grade), m_pagar(TipoParceiro != QLatin1String("CLIENTE"))
{
    // "Ajuda" opens the dialog's help, which has no context of its own.
    DefinirAjudaBotao(this, 0);
    Componentes.Construir(AreaCliente(), DeclaracaoFormBuscaDoc(m_pagar));
    EditParDesAb = Componentes.Controle<QLineEdit>(QStringLiteral("EditParDesAb"));
    EditTcDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTcDes"));
}

void TFormBuscaDoc::FormShow()
{
    TFormBase::FormShow();
    // Later shows of the same dialog keep the filter the user left; only the first one sets the
    // defaults.
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    DTP1Ab->setDate(hoje);
    DTP2Ab->setDate(hoje);
    CBDataAb->setCurrentIndex(1);
    if (m_pagar)
        return;
    // The cheques list takes the cheque collection type only.
    const QVariant cheque = AbrirConsultaValor(QStringLiteral("select tccod from tc where tctdoc = 'CH' "
                                                              "order by tccod limit 1"),
                                               QVariant());
    // With no cheque type registered the field stays empty and locked. The search then has no
    // doctccod condition, but still lists cheques only, through the tctdoc condition.
    EditTCCod->setText(cheque.toInt() > 0 ? cheque.toString() : QString());
    EditTcDes->setText(cheque.toInt() > 0 ? Lookups::TipoCobranca.Descricao(cheque.toInt()) : QString());
    EditTCCod->setReadOnly(true);
    Componentes.Controle<QAbstractButton>(QStringLiteral("sbTC"))->setEnabled(false);
}

TFiltrosBuscaDoc TFormBuscaDoc::Filtros() const
{
    TFiltrosBuscaDoc f;
    f.Pagar = m_pagar;
    f.Parceiro = Codigo(EditParCodAb);
    f.Cobranca = Codigo(EditTCCod);
    f.Documento = EditDocAb->text().trimmed();
    f.NotaFiscal = EditNFAb->text().trimmed();
    f.NossoNumero = EditNNAb->text().trimmed();
    f.Valor = EditValorAb->text().trimmed();
    f.Situacao = ComboBoxSit->currentIndex();
    f.QualquerData = CBQData->isChecked();
    f.PorLancamento = CBDataAb->currentIndex() == 0;
    f.Inicio = DTP1Ab->date();
    f.Fim = DTP2Ab->date();
    return f;
}

void TFormBuscaDoc::tbSelecionarClick()
{
    const TFiltrosBuscaDoc f = Filtros();
    // The cheques search may run without a party; the payables search may not.
    if (f.Pagar && f.Parceiro <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um fornecedor para esse tipo de busca!"), tmInformacao);
        return;
    }
    const TTrechoSQL s = SQLBuscaDocumentos(f);
    m_lista.DisableControls();
    // The controls are enabled again on both paths, because a failed statement would otherwise
    // leave the caller's grid frozen. The exception goes on, so the callback does not run after a
    // failure.
    try {
        ReabrirDataSet(m_lista, s);
    } catch (...) {
        m_lista.EnableControls();
        throw;
    }
    m_lista.EnableControls();
    // A list with rows is worked on in its cells; an empty one is only looked at.
    const bool vazia = m_lista.IsEmpty();
    m_grade.SetReadOnly(vazia);
    m_grade.setSelectionBehavior(vazia ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (AposSelecionar)
        AposSelecionar();
}

} // namespace tavoren
