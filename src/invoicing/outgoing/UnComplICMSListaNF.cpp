/*
 * Offers the invoices a complement may be based on and hands back the code of the one chosen. The
 * constructor fixes the statements and the bound values, FormShow runs the list, and a move of its
 * cursor reloads the lines below through QueryNFAfterScroll. NotaEscolhida is the shared test of
 * whether an invoice is under the cursor, used by that reload and by Enter or a double click. No
 * copy of the choice is kept, so its code has to be read while QueryNF is still open.
 */
#include "UnComplICMSListaNF.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "invoicing/returns/UnLNF.h"

namespace tavoren {

using namespace Qt::StringLiterals;

// Prepares both queries without opening them, so the handlers and grids are in place before
// FormShow reads the first row.
TFormComplICMSListaNF::TFormComplICMSListaNF(const QString& Natureza, bool SomenteProprias,
                                             const QString& StatusOperacao, QWidget* parent, TDatabase* Banco)
    : TFormBase(parent), QueryNFI(SQLItensRestantesNota()), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    QueryNF.Name = u"QueryNF"_s;
    QueryNFI.Name = u"QueryNFI"_s;
    for (TQuery* q : {&QueryNF, &QueryNFI})
        q->SetDatabase(Banco ? Banco : &dbkuo());
    // The company's invoices a complement of this nature and operation status may complement; every value bound.
    QueryNF.SetSQL(u"select distinct nfcod,nfnum,nfserie,nfempparcod,nfparcod,nfdtemi,nfvl,  "
                   "       opnfcod,opnftopnfcod,                                            "
                   "       nfcadhorario,nfdevolnum,nfdevolserie,nftipoemissao,nfdevolnfcod, "
                   "       pardes "
                   "from nf                                                                 "
                   "     join par on parcod = nfparcod "
                   "     join opnf on opnfcod = nfopnfcod and                               "
                   "                  (nfsta<>'EX')     and                               "
                   "                  nfempparcod = :0                                      "_s
                   + (SomenteProprias ? u" and nftipoemissao = 'P' "_s : QString())
                   + u" and trim(opnfsta) = :1 and opnftopnfcod not in ('AJ') and nfsta <> 'NA' and opnftopnfcod <> "
                     "'IC' and opnfnat = :2 order by nfcadhorario desc, nfnum desc"_s);
    // The order of this list fills :0, :1 and :2. The status is trimmed here because the statement
    // compares it with trim(opnfsta), and blanks left on one side would match nothing.
    QueryNF.SetParams(QVariantList{Sessao().Empresa, StatusOperacao.trimmed(), Natureza});
    QueryNF.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(u"#,##0.00"_s); };
    // Set as an event because QueryNFI is reopened for each invoice. The quantity mask shows
    // decimals only when there are some: 2.5 keeps one, 3 shows none.
    QueryNFI.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(u"#,##0.00"_s);
        for (const char* f : {"qtde", "qtde_disp_devol"})
            d[f].SetDisplayFormat(u"#,##0.####"_s);
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormComplICMSListaNF(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(u"Lançamento de Complemento de ICMS [v18.01.04.01]"_s);
    // A double click on a line of the lower grid also takes the invoice selected in the upper one.
    for (TDBGrid* g : {DBGridNF, DBGridNFI}) {
        g->SetReadOnly(true);
        g->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    }
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c.Index()); };
}

void TFormComplICMSListaNF::FormShow()
{
    TFormBase::FormShow();
    // Showing the form again while the list is open keeps its rows and cursor.
    if (!QueryNF.Active()) {
        AbrirDataSet(QueryNF);
        QueryNFAfterScroll();
    }
    DBGridNF->setFocus();
}

void TFormComplICMSListaNF::FormKeyPress(QChar& Key)
{
    if (Key == QChar(27)) {
        // The key is emptied to mark it as handled before the modal result is set.
        Key = QChar();
        SetModalResult(mrCancel);
        return;
    }
    if (Key == QChar(13)) {
        Key = QChar();
        DBGridNFDblClick();
        return;
    }
    TFormBase::FormKeyPress(Key);
}

void TFormComplICMSListaNF::QueryNFAfterScroll()
{
    // Closing first leaves the lower grid without lines when there is no invoice. The statement of
    // the lines takes the same invoice code for both of its parameters.
    QueryNFI.Close();
    const int nota = NotaEscolhida();
    if (nota > 0)
        QueryNFI.Open(QVariantList{nota, nota});
}

void TFormComplICMSListaNF::DBGridNFDblClick()
{
    if (NotaEscolhida() > 0)
        SetModalResult(mrOk);
}

void TFormComplICMSListaNF::DBGridNFTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= DBGridNF->ColumnCount())
        return;
    // A column without a field has nothing to search by, so its title does nothing.
    if (TField* f = DBGridNF->Columns(Coluna)->Field()) {
        TGridCustomizado grade(DBGridNF);
        grade.TituloBusca = u"Busca de Notas"_s;
        grade.MensagemNaoEncontrado = u"Nota não encontrada."_s;
        grade.BuscarRegistroColuna(f);
    }
}

// Returns 0 for a closed or empty list, which the callers here treat as no choice.
int TFormComplICMSListaNF::NotaEscolhida() const
{
    return QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
}

} // namespace tavoren
