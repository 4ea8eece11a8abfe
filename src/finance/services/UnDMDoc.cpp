/*
 * Edits one title through the base module's dataset Q and hands work over whole lists to the free
 * functions of the title services. On the editing path, the scroll remembers docdsta, the post
 * compares the row with it and stamps user and time, and the step after applying writes the
 * history row and remembers the new time. On the list path, the caller's dataset is first read
 * into plain structures, and the services get those instead of the dataset. Cancelling and its
 * reversal work on the row Q stands on, which is then read again.
 */
#include "UnDMDoc.h"

#include "UnLancamentoTitulo.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"

namespace tavoren {

namespace {

std::vector<TFieldDef> CamposDoc()
{
    std::vector<TFieldDef> campos{TFieldDef("doccod").DisplayLabel(QStringLiteral("Código")),
                                  TFieldDef("docnum").Size(18)};
    for (const char* nome :
         {"docempparcod", "doctipo", "docsta", "docdsta", "docfunparcod", "docdlan", "docdemi", "docdvenc",
          "docdvenco", "docv", "doctccod", "docbancod", "docag", "doccc", "docdesc", "docjuros", "docdescb",
          "docjurosb", "docdpag", "docdbai", "docdevparcod", "docrcaparcod", "docobs", "doc_d_competencia",
          "doc_cart_codigo", "doc_conta_id", "doc_cc_id", "doc_notafiscal", "doc_agrup", "docdonocxcod",
          "docdonousuparcod", "docdonodt", "docsit", "docdsit"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

TDatabase& Banco() { return TControleTransacao::ObterDatabase(); }

// A column the list does not carry reads as 0 instead of failing, so lists of different widths can
// go through the same reading code. Texto and Decimal follow the same rule with an empty text and
// a default TDecimal.
int Inteiro(TDataSet& d, const char* nome)
{
    const TField* f = d.FindField(QString::fromLatin1(nome));
    return f ? f->AsInteger() : 0;
}

QString Texto(TDataSet& d, const char* nome)
{
    const TField* f = d.FindField(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
}

TDecimal Decimal(TDataSet& d, const char* nome)
{
    const TField* f = d.FindField(QString::fromLatin1(nome));
    return f ? f->AsDecimal() : TDecimal();
}

// A missing column and a null one both give an invalid QDate, so an absent date is never mistaken
// for a real day.
QDate Data(TDataSet& d, const char* nome)
{
    const TField* f = d.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsDate() : QDate();
}

} // namespace

// The code comes first and the company second, the reverse of the order the update key and the
// services use. Whoever opens this query has to pass its values in that order, as Cancelar does.
QString SQLTituloPorCodigo() { return QStringLiteral("select * from doc where doccod = :0 and docempparcod = :1"); }

TDMDoc::TDMDoc(QObject* Dono)
    : TDataModuleBase({SQLTituloPorCodigo(), CamposDoc(),
                       TUpdateSQL::Table(QStringLiteral("doc"),
                                         {QStringLiteral("docempparcod"), QStringLiteral("doccod")}, true)},
                      Dono)
{
}

void TDMDoc::QAfterScroll(TDataSet& DataSet)
{
    // Taken on every scroll, because QBeforePost can only judge the row against the time that same
    // row was read with.
    m_dstaLido = DataSet[u"docdsta"].AsDateTime();
    TDataModuleBase::QAfterScroll(DataSet);
}

void TDMDoc::QBeforePost(TDataSet& DataSet)
{
    TDataModuleBase::QBeforePost(DataSet);
    DataSet[u"docfunparcod"].SetAsInteger(Sessao().Usuario);
    // An unchanged time means the caller did not set one: read as 10:00 and still 10:00 here, it
    // becomes the server's time; set to 09:00 by the caller, it stays 09:00.
    if (DataSet[u"docdsta"].AsDateTime() == m_dstaLido)
        DataSet[u"docdsta"].SetAsDateTime(ObterDataHoraServidor());
}

void TDMDoc::AposAplicarAtualizacoes()
{
    GravarHistoricoTitulo(Q.Database(), Q[u"docempparcod"].AsInteger(),
                          Q[u"doccod"].AsInteger(), Sessao().Usuario);
    // The saved time becomes the new reference. Without this, a row read at 10:00 and stamped
    // 10:05 would look caller-set at its next post, and that save would keep 10:05.
    m_dstaLido = Q[u"docdsta"].AsDateTime();
}

// Walks from the first row to the last and skips none, so element i of the result is row i of the
// list. ValidarBaixaDocumentos relies on this to find a refused row again.
QList<TTituloBaixa> TDMDoc::LerLista(TDataSet& Lista)
{
    QList<TTituloBaixa> titulos;
    TControlesDesligados guarda(Lista);
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        TTituloBaixa t;
        t.Empresa = Inteiro(Lista, "docempparcod");
        t.Codigo = Inteiro(Lista, "doccod");
        t.Numero = Texto(Lista, "docnum");
        t.Status = Texto(Lista, "docsta").trimmed();
        t.ValorPago = Decimal(Lista, "valor_pag");
        t.DescontoB = Decimal(Lista, "docdescb");
        t.JurosB = Decimal(Lista, "docjurosb");
        t.DataPagamento = Data(Lista, "docdpag");
        t.Conta = Inteiro(Lista, "doc_conta_id");
        t.CentroCusto = Inteiro(Lista, "doc_cc_id");
        t.TipoCobranca = Inteiro(Lista, "doctccod");
        t.Banco = Inteiro(Lista, "docbancod");
        t.Agencia = Texto(Lista, "docag");
        t.ContaCorrente = Texto(Lista, "doccc");
        t.Observacao = Texto(Lista, "docobs");
        t.Valor = Decimal(Lista, "docv");
        t.Parceiro = Texto(Lista, "pardes");
        titulos.append(t);
    }
    return titulos;
}

bool TDMDoc::ValidarBaixaDocumentos(TDataSet& Lista, int Caixa, bool Agrupar, bool CobrancasDistintas)
{
    const QList<TTituloBaixa> titulos = LerLista(Lista);
    try {
        // Qualified because the member of the same name hides the free function inside the class;
        // the other services called with tavoren:: need it for the same reason.
        return tavoren::ValidarBaixaDocumentos(Banco(), titulos, Caixa, Agrupar, CobrancasDistintas, Dialogo);
    } catch (const TRecusaBaixa& e) {
        // Linha is an offset from the first row: 0 stays there, 2 lands on the third row.
        Lista.First();
        Lista.MoveBy(e.Linha);
        // Only a column the list really has can carry the refusal; otherwise the original
        // exception passes on, with the list already on the row.
        if (TField* campo = Lista.FindField(e.Campo))
            throw TExcecaoDataSet(QString::fromUtf8(e.what()), campo, true);
        throw;
    }
}

bool TDMDoc::BaixarDocumentos(TDataSet& Lista, int Caixa, const QString& Direcao, bool DescontoCheque, bool Agrupar,
                              bool SemMovimento)
{
    TOpcoesBaixa o;
    o.Caixa = Caixa;
    o.Usuario = Sessao().Usuario;
    o.SemMovimento = SemMovimento;
    o.Direcao = Direcao;
    o.DescontoCheque = DescontoCheque;
    o.Agrupar = Agrupar;
    tavoren::BaixarDocumentos(Banco(), LerLista(Lista), o);
    return true;
}

bool TDMDoc::EstornarBaixaDocumentos(TDataSet& Lista)
{
    QList<TEstornoBaixa> titulos;
    TControlesDesligados guarda(Lista);
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        titulos.append({Inteiro(Lista, "docempparcod"), Inteiro(Lista, "doccod"), Data(Lista, "dtconciliacao")});
    tavoren::EstornarBaixaDocumentos(Banco(), titulos, Sessao().Usuario);
    return true;
}

// Inside this body the parameter Data hides the helper function Data, so a date column cannot be
// read through that helper here.
bool TDMDoc::EstornarAntecipacaoDocumentos(TDataSet& Lista, bool MesmaData, QDate Data)
{
    QList<TEstornoAntecipacao> titulos;
    TControlesDesligados guarda(Lista);
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        titulos.append({Inteiro(Lista, "docempparcod"), Inteiro(Lista, "doccod"), Decimal(Lista, "valor_pag")});
    tavoren::EstornarAntecipacaoDocumentos(Banco(), titulos, MesmaData, Data, Sessao().Usuario);
    return true;
}

bool TDMDoc::Cancelar()
{
    CancelarDocumento(Banco(), Q[u"docempparcod"].AsInteger(), Q[u"doccod"].AsInteger(), Sessao().Usuario);
    // The service writes to the database, not to Q, so the row is fetched again. Both key values
    // are taken from the old row before Abrir replaces it.
    Abrir(QVariantList{Q[u"doccod"].AsInteger(), Q[u"docempparcod"].AsInteger()});
    return true;
}

bool TDMDoc::EstornarCancelamento()
{
    const bool feito = tavoren::EstornarCancelamento(Banco(), Q[u"docempparcod"].AsInteger(),
                                                     Q[u"doccod"].AsInteger(), Sessao().Usuario);
    // Runs whether or not anything was reversed, so Q shows the stored row in both cases.
    Abrir(QVariantList{Q[u"doccod"].AsInteger(), Q[u"docempparcod"].AsInteger()});
    return feito;
}

} // namespace tavoren
