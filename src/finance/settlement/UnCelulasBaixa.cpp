/*
 * Gives settlement lists their shared arithmetic and cell behaviour. CalcularValorPago and
 * RepartirValorPago are the two directions of one equation between face value, discount, interest
 * and amount received. LigarCodigosBaixa hangs checks and description lookups on the three code
 * fields, and on request adds the lookup lists to the grid's columns.
 */
#include "UnCelulasBaixa.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

QColor CorStatusTitulo(const QString& Status)
{
    if (Status == QLatin1String("AN"))
        return QColor(Qt::blue);
    if (Status == QLatin1String("DR"))
        return QColor(Qt::red);
    if (Status == QLatin1String("AC"))
        return QColor(Qt::darkGreen);
    return QColor(Qt::black);
}

// Face value 100 with discount 5 and interest 2 gives 97.
void CalcularValorPago(TDataSet& Lista)
{
    Lista[u"valor_pag"].SetAsDecimal(Lista[u"docv"].AsDecimal() - Lista[u"docdescb"].AsDecimal() +
                                     Lista[u"docjurosb"].AsDecimal());
}

// With a face value of 100, typing 90 sets discount 10 and interest 0, and typing 103 sets
// interest 3 and discount 0. On an equal amount, a row with discount 5 and interest 5 keeps both,
// as they already cancel out.
void RepartirValorPago(TDataSet& Lista)
{
    const TDecimal valor = Lista[u"docv"].AsDecimal(), pago = Lista[u"valor_pag"].AsDecimal();
    if (pago < valor) {
        Lista[u"docdescb"].SetAsDecimal(valor - pago);
        Lista[u"docjurosb"].SetAsDecimal({});
    } else if (valor < pago) {
        Lista[u"docjurosb"].SetAsDecimal(pago - valor);
        Lista[u"docdescb"].SetAsDecimal({});
    }
}

// The handlers are assigned, so calling this again at each opening replaces them instead of
// stacking them. They keep a pointer to `Lista`, which must outlive them, and a copy of `Direcao`,
// asked at each check so that a change of direction takes effect without wiring again.
void LigarCodigosBaixa(TDataSet& Lista, TDBGrid& Grade, TCriadorLookupGrid& Celulas, bool AdicionarListas,
                       const std::function<QString()>& Direcao)
{
    TDataSet* d = &Lista;
    // A code typed: its names follow.
    d->FieldByName(u"docbancod").OnChange = [d](TField& f) {
        (*d)[u"banco"].SetAsString(Lookups::Banco.Descricao(f.AsInteger()));
    };
    d->FieldByName(u"doc_conta_id").OnChange = [d](TField& f) {
        (*d)[u"conta"].SetAsString(Lookups::Conta.Descricao(f.AsInteger()));
    };
    d->FieldByName(u"doctccod").OnChange = [d](TField& f) {
        (*d)[u"cobranca"].SetAsString(Lookups::TipoCobranca.Descricao(f.AsInteger()));
        (*d)[u"cob"].SetAsString(DocumentoTipoCobranca(f.AsInteger()));
    };
    // A typed account must be one the direction may use.
    d->FieldByName(u"doc_conta_id").OnValidate = [Direcao](TField& f) {
        // An emptied cell is accepted; an account that exists but belongs to the other direction
        // fails the same way as an unknown one.
        if (!f.IsNull() && !Lookups::ContaDirecao.Existe(f.AsInteger(), QVariantList{Direcao()}))
            throw EDatabaseError(QStringLiteral("Código \"Cod.Conta\" inexistente!"));
    };
    d->FieldByName(u"docbancod").OnValidate = [](TField& f) {
        // Bank 0 passes as no bank, while 0 in the account or collection type is looked up like
        // any other code.
        if (!f.IsNull() && f.AsInteger() > 0 && !Lookups::Banco.Existe(f.AsInteger()))
            throw EDatabaseError(QStringLiteral("Código \"Cod.Banco\" inexistente!"));
    };
    d->FieldByName(u"doctccod").OnValidate = [](TField& f) {
        if (!f.IsNull() && !Lookups::TipoCobranca.Existe(f.AsInteger()))
            throw EDatabaseError(QStringLiteral("Código \"Cod.Cob\" inexistente!"));
    };
    if (!AdicionarListas)
        return;
    const auto coluna = [&Grade](const char* campo) { return Grade.ColumnByFieldName(QString::fromLatin1(campo)); };
    Celulas.AdicionarColuna(coluna("docbancod"), {&(*d)[u"banco"]}, Lookups::Banco);
    // The direction is passed as a function, so the list is not tied to the one in force at
    // wiring.
    Celulas.AdicionarColuna(coluna("doc_conta_id"), {&(*d)[u"conta"]}, Lookups::ContaDirecao,
                            [Direcao] { return QVariantList{Direcao()}; });
    Celulas.AdicionarColuna(coluna("doctccod"), {&(*d)[u"cobranca"]}, Lookups::TipoCobranca);
}

} // namespace tavoren
