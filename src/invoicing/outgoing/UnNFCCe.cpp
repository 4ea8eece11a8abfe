/*
 * Supplies what the shared correction letter screen needs to work on an invoice: the queries, the
 * searches, the header's SQL and the passage of the lines in both directions. Each line carries
 * its current CFOP and CST beside an empty pair for the new ones. ItensCarta hands these pairs
 * over as a list, and CarregarLinhaItem puts the lines of a recorded letter back into them.
 * QueryNF and QueryNFI are only other names for the base class's own queries.
 */
#include "UnNFCCe.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// cfop_novo, cfop_atual, cst_novo and cst_atual are aliases made by the SELECT in the constructor,
// not columns of nfi; both places must use the same names. The five characters of cst_novo match
// its varchar(5) there.
std::vector<TFieldDef> CamposItensNFCCe()
{
    std::vector<TFieldDef> campos;
    for (const char* c : {"nfinfcod", "nfiprocod", "nfiuvecod", "nfiqtde", "nfiuvemult", "cfop_novo", "cfop_atual"})
        campos.emplace_back(c);
    campos.push_back(TFieldDef("nfiuvedes").Size(60));
    campos.push_back(TFieldDef("nfivl").Money());
    campos.push_back(TFieldDef("cst_novo").Size(5));
    campos.push_back(TFieldDef("cst_atual").Size(5));
    campos.push_back(TFieldDef("ProDes").Calculated(TFieldType::ftString, 40));
    campos.push_back(TFieldDef("ProRef").Calculated(TFieldType::ftString, 254));
    return campos;
}

// The invoices a letter is searched among: the company's, by number; Novo takes those the company issued under a
// fiscal operation of species "NF".
TConsultaBusca BuscaNotas(int empresa, bool paraCarta)
{
    QString condicao = u"nftipoemissao = 'P' and nfempparcod = :1"_s;
    // An operation whose opnfsta is null is left out as well, since null <> 'G' is not true in
    // SQL. Buscar skips this condition and so also finds invoices Novo does not offer.
    if (paraCarta)
        condicao += u" and opnfsta <> 'G' and opnfesp = 'NF'"_s;
    // Inner joins: an invoice without a partner or an operation on record is not listed.
    return TConsultaBusca({{"nfcod", "nfcod"},
                           {"nfnum", "nfnum"},
                           {"nfserie", "nfserie"},
                           {"nfparcod", "nfparcod"},
                           {"pardes", "Razao"},
                           {"nfcadhorario", "nfcadhorario"},
                           {"nfvl", "nfvl"}},
                          u"nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod"_s, condicao, {empresa}, 1);
}

} // namespace

// The SQL, the field definitions and the calculation handler are set before Montar builds the
// screen on these queries. bbCST can only be looked up afterwards, when the controls exist, and
// the state change is run last so that it finds the button.
TFormNFCCe::TFormNFCCe(QWidget* parent, TDatabase* Banco) : TFormCartaCorrecaoBase(TDocumentoCarta::Nota, parent, Banco)
{
    QueryNF.Name = u"QueryNF"_s;
    QueryNF.SetSQL(u"select *\nfrom nf\nwhere nfcod = :0"_s);
    QueryNF.SetFieldDefs(DeclaracaoFormNFCCe().Campos(u"nf"_s));
    QueryNFI.Name = u"QueryNFI"_s;
    // The casts give the empty columns a type, so that a typed code has a field to go into. They
    // come from no table column, so filling them in changes nothing in the invoice's own CFOP or
    // CST.
    QueryNFI.SetSQL(u"select *, cast(null as integer) as cfop_novo, cast('' as varchar(5)) as cst_novo,\n"
                    "nficstcod as cst_atual,nficfopcod as cfop_atual\nfrom nfi\nwhere nfinfcod=:0\n"
                    "order by nfiseq, nfiprocod"_s);
    QueryNFI.SetFieldDefs(CamposItensNFCCe());
    QueryNFI.OnCalcFields = [this](TDataSet& d) { QueryNFICalcFields(d); };
    Montar(DeclaracaoFormNFCCe(), u"nf"_s, u"nfi"_s);
    setWindowTitle(u"Carta de Correção Eletrônica - NFCCe"_s);
    bbCST = Componentes.Controle<QToolButton>(u"bbCST"_s);
    DsDocumentoStateChange();
}

QString TFormNFCCe::CampoCodigo() const
{
    return u"nfcod"_s;
}

TConsultaBusca TFormNFCCe::BuscaNovo() const
{
    return BuscaNotas(m_empresa, true);
}

TConsultaBusca TFormNFCCe::BuscaBuscar() const
{
    return BuscaNotas(m_empresa, false);
}

QString TFormNFCCe::SQLCabecalho() const
{
    return u"select (select parcnpjcpf from par where parcod=nfparcod) as cnpj,(select pardes from par where "
           "parcod=nfparcod) as pardes,(select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as "
           "varchar(254)) from opnf where opnfcod=nfopnfcod) as opnfdes from nf where nfcod = :0"_s;
}

QString TFormNFCCe::Relatorio() const
{
    return u"tv_carta_correcao_nfcce"_s;
}

void TFormNFCCe::AjustarControlesEdicao(bool Editando)
{
    TFormCartaCorrecaoBase::AjustarControlesEdicao(Editando);
    // Null until the constructor has looked it up, after Montar.
    if (bbCST)
        bbCST->setEnabled(Editando);
    if (auto* cst = Componentes.Controle<QLineEdit>(u"DBEditCST"_s))
        cst->setReadOnly(!Editando);
}

bool TFormNFCCe::ConferirAntesGravar()
{
    if (!TFormCartaCorrecaoBase::ConferirAntesGravar())
        return false;
    // Whole days from issue to exit. Issued on the 1st: an exit on the 4th gives 3 and passes, the
    // 5th gives 4 and asks the first question, the 12th gives 11 and asks the second. A negative
    // difference passes here; DBEdit7Exit is what tells of it. The answers are read differently:
    // the first question stops only on No, the second goes on only with Yes.
    const qint64 dias = QueryNF[u"nfdtemi"].AsDate().daysTo(QueryNF[u"nfdtsai"].AsDate());
    if (dias > 3 && dias < 11)
        return MostrarMensagem(u"A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja "
                               "continuar?"_s,
                               tmConfirmacao)
               != mrNo;
    if (dias >= 11)
        return MostrarMensagem(u"A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar "
                               "mesmo assim?"_s,
                               tmConfirmacao)
               == mrYes;
    return true;
}

QList<TItemCarta> TFormNFCCe::ItensCarta()
{
    QList<TItemCarta> itens;
    // Every line goes into the list, corrected or not; telling them apart by the new values is
    // left to the receiver.
    QueryNFI.VisitarRegistros([&](bool) {
        TItemCarta i;
        i.Codigo = QueryNFI[u"nfiprocod"].AsInteger();
        i.Embalagem = QueryNFI[u"nfiuvecod"].AsInteger();
        i.CFOPAtual = QueryNFI[u"cfop_atual"].AsInteger();
        i.CFOPNovo = QueryNFI[u"cfop_novo"].AsInteger();
        i.CSTAtual = QueryNFI[u"cst_atual"].AsString();
        i.CSTNovo = QueryNFI[u"cst_novo"].AsString();
        itens << i;
    });
    return itens;
}

void TFormNFCCe::CarregarLinhaItem(const TLinhaCarta& Linha)
{
    // A product that is no longer on the invoice is passed over.
    if (!QueryNFI.Locate(u"nfiprocod"_s, Linha.ItemCod))
        return;
    QueryNFI.Edit();
    // Whatever is not "CFOP" is taken as a CST. A product with both corrections comes as two calls
    // that fill the same row, each leaving the other pair alone.
    if (Linha.Item == u"CFOP"_s) {
        // The current value is replaced too, so the line shows what the letter recorded and not
        // what the invoice holds today. Text that is no number becomes 0.
        QueryNFI[u"cfop_atual"].SetAsInteger(Linha.Anterior.trimmed().toInt());
        QueryNFI[u"cfop_novo"].SetAsInteger(Linha.Atual.trimmed().toInt());
    } else {
        QueryNFI[u"cst_atual"].SetAsString(Linha.Anterior);
        QueryNFI[u"cst_novo"].SetAsString(Linha.Atual);
    }
    QueryNFI.Post();
}

void TFormNFCCe::QueryNFICalcFields(TDataSet& d)
{
    m_produtos.Preencher(banco(), d);
}

// The exit date as the clerk reads it: before the issue, or after the invoice was launched, it is told.
void TFormNFCCe::DBEdit7Exit()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty() || QueryNF[u"nfdtsai"].IsNull())
        return;
    const QDate saida = QueryNF[u"nfdtsai"].AsDate();
    // Only a warning: the date stays as typed. The launch is compared only when it is valid,
    // because an invalid QDate sorts before every real one and would make any exit date look late.
    if (saida < QueryNF[u"nfdtemi"].AsDate())
        MostrarMensagem(u"A data de saída não pode ser anterior à data de emissão."_s, tmAdvertencia);
    else if (QueryNF[u"nfcadhorario"].AsDateTime().isValid() && saida > QueryNF[u"nfcadhorario"].AsDate())
        MostrarMensagem(u"A data de saída não pode ser posterior à data atual."_s, tmAdvertencia);
}

} // namespace tavoren
