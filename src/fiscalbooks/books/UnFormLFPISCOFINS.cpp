/*
 * Selects a company's notes by the typed filters and shows what part of their items bears PIS and
 * COFINS, on screen or through a report project. MontarFiltro turns the controls into SQL
 * conditions and a matching list of bound values, and the same pair feeds the note query and the
 * totals query, so both cover the same notes. Moving the cursor in QueryNF makes AbrirItens reload
 * QueryNFI for that note. Each successful selection keeps a key of its filter, which the print
 * compares with the controls before it uses the stored totals.
 */
#include "UnFormLFPISCOFINS.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/search/UnCriadorLookup.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// Items of one note, with :0 as its nfcod. The reduction is a percentage taken off the base: an
// item of 200.00 with a reduction of 25.00 gives a BcPisCofins of 150.00, and an item whose two
// rates add up to 0 gives 0. The left joins keep an item whose product, section or brand is
// absent; its description is then null, because concatenating a null yields null.
const char* const kItens =
    "select nfinfnum,nfinfserie,nfipprocod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as prodes,"
    "nfiqtde,nfivt,nfivbcicms,nfipuveun,nfivv,nfipis,nficofins,(nfipis+nficofins) as pc,"
    "nfipercredpiscofins as reducao,"
    "(case when (nfipis+nficofins) = 0 then 0  else cast((nfivt*((100-coalesce(nfipercredpiscofins,0))/100)) as "
    "numeric) end) as BcPisCofins,"
    "cast(  (nfivt) * (((nfipis+nficofins)/100)) as numeric)as apuracao "
    "from nfi left join pro on procod = nfipprocod left join seg on segcod = prosegcod "
    "left join marcas on marcascod = promarcascod left join sseg on ssegcod = nfipuvessegcod "
    "where nfinfcod = :0 order by nfiseq";

QString dinheiro(double v) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), v); }

// A typed code: empty gives no condition; anything but a whole number is refused.
bool codigo(const QLineEdit* e, QVariant& valor)
{
    const QString t = e->text().trimmed();
    // The value stays an invalid QVariant here, which is how MontarFiltro recognises a filter to
    // leave out. A typed 0 is a valid value and does become a condition.
    if (t.isEmpty())
        return true;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        valor = n;
    return ok;
}

double numeroDigitado(const QLineEdit* e)
{
    // Empty or unreadable text counts as 0, so an unfilled lower limit of a range starts at zero.
    double v = 0;
    return TryStrToFloat(e->text().trimmed(), v) ? v : 0.0;
}

} // namespace

// The data sources keep the addresses of the two queries. The class declares the queries first, so
// they are constructed before the sources and destroyed after them; keep that order.
TFormLFPISCOFINS::TFormLFPISCOFINS(QWidget* parent) : TFormBase(parent), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    setObjectName(u"FormLFPISCOFINS"_s);
    QueryNF.Name = u"QueryNF"_s;
    QueryNFI.Name = u"QueryNFI"_s;
    QueryNF.AfterScroll = [this](TDataSet&) { AbrirItens(); };
    // Construir fills the member pointers that the declaration binds with Em. Until it has run
    // they are null, so the code below that uses the edits, combos and grids has to stay after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormLFPISCOFINS(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(u"Relatório de PIS/COFINS"_s);
    StatusBar1->DefinirLarguraPainel(2, 180);
    // The function reads Natureza when it is called, not now, so the party lookup follows a later
    // change between entries and exits.
    if (auto* l = Editpar->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{Natureza}; };
    for (QLineEdit* e : {Editpar, Editnfnum, EditOpnfCod, EditCarCod})
        TCompCtrl::Create(e)->FiltrarNumerico();
    for (QLineEdit* e : {EditSerie, Edit2})
        TCompCtrl::Create(e)->FiltrarMaiuscula();
    for (QLineEdit* e : {Edit1, Edit3})
        TCompCtrl::Create(e)->FiltrarDecimal();
    Edit2->setText(u"NF"_s);
    // An option button is found by its group's name plus an index, so "RGEx_0" is the first option
    // of RGEx.
    for (const char* g : {"rdNatureza", "RGEx", "RGImpressao"})
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(g) + u"_0"_s))
            b->setChecked(true);
    CheckBox1->setChecked(true);
    // Called directly so that Edit3 and its label agree with the combo's starting choice before
    // the user touches it.
    ComboFlagVChange();
    DBGridNF->SetReadOnly(true);
    DBGridNFI->SetReadOnly(true);
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& coluna) {
        QString texto;
        // The test for an open query comes first, so without a selection the user isn't even asked
        // for a text.
        if (!QueryNF.Active()
            || !PerguntarTexto(u"Busca de NF"_s, u"Informe (o/a) "_s + coluna.TitleCaption() + u"."_s, texto))
            return;
        BuscarNota(coluna.FieldName, texto);
    };
}

void TFormLFPISCOFINS::FormShow()
{
    TFormBase::FormShow();
    // The nature in the title first, then who works and where.
    setWindowTitle(u"Relatório de PIS/COFINS"_s + (Natureza == u"E"_s ? u" - Entrada"_s : u" - Saida"_s));
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

void TFormLFPISCOFINS::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, nullptr);
}

void TFormLFPISCOFINS::rdNaturezaClick()
{
    const QWidget* g = Componentes.Controle<QWidget>(u"rdNatureza"_s);
    // Only the second option gives "S"; the first one, or a missing group, gives "E". The party is
    // cleared afterwards because its lookup depends on the nature, and a code picked under the
    // other one may not belong here.
    Natureza = g && g->property("ItemIndex").toInt() == 1 ? u"S"_s : u"E"_s;
    Editpar->clear();
    if (auto* d = Componentes.Controle<QLineEdit>(u"EditparDes"_s))
        d->clear();
}

void TFormLFPISCOFINS::ComboFlagVChange()
{
    const bool entre = ComboFlagV->currentIndex() == 2;
    Edit3->setVisible(entre);
    if (QWidget* e = Componentes.Controle<QWidget>(u"LabelE"_s))
        e->setVisible(entre);
}

bool TFormLFPISCOFINS::MontarFiltro(TFiltro& f) const
{
    // Marker numbers and f.Valores must advance together, since the nature goes in front of the
    // values as :0. With a species, a number and a period filled in, the species is :1, the number
    // :2 and the period :3 and :4. A condition that skips either step shifts the values of those
    // after it.
    int marcador = 1;
    const auto condicao = [&](const QString& antes, const QVariant& valor, const QString& depois = QString()) {
        f.Condicoes += antes + u":"_s + QString::number(marcador++) + depois;
        f.Valores << valor;
    };
    // The position here is the index into valores used below: 0 number, 1 party, 2 load, 3
    // operation.
    const std::pair<const QLineEdit*, const char*> codigos[] = {
        {Editnfnum, "O número da nota fiscal deve ser um número inteiro."},
        {Editpar, "O código do parceiro deve ser um número inteiro."},
        {EditCarCod, "O código do carregamento deve ser um número inteiro."},
        {EditOpnfCod, "O código da operação deve ser um número inteiro."}};
    QVariant valores[4];
    // The codes are checked before any condition is added, and the first bad one stops the build
    // with the focus on its field.
    for (int i = 0; i < 4; ++i)
        if (!codigo(codigos[i].first, valores[i])) {
            MostrarMensagem(QString::fromUtf8(codigos[i].second), tmAdvertencia);
            // The table holds pointers to const, while setFocus needs a mutable widget.
            const_cast<QLineEdit*>(codigos[i].first)->setFocus();
            return false;
        }
    // In the order species, number, series, party, deleted, date, load, operation, value.
    if (!Edit2->text().trimmed().isEmpty())
        condicao(u" and opnfesp = "_s, Edit2->text().trimmed());
    if (valores[0].isValid())
        condicao(u" and nfnum = "_s, valores[0]);
    if (!EditSerie->text().trimmed().isEmpty())
        condicao(u" and nfserie = "_s, EditSerie->text().trimmed());
    if (valores[1].isValid())
        condicao(u" and nfparcod = "_s, valores[1]);
    const QWidget* ex = Componentes.Controle<QWidget>(u"RGEx"_s);
    f.Condicoes += ex && ex->property("ItemIndex").toInt() == 1 ? u" and nfsta='EX' "_s : u" and nfsta<>'EX' "_s;
    if (!CheckQData->isChecked()) {
        static const char* const colunas[] = {"nfdlan", "nfdemi", "nfdsai"};
        // A column name can't be a bound value, so it comes from this fixed list. The clamp turns
        // an index of -1, a combo without a choice, into the first column.
        const QString coluna = QString::fromLatin1(colunas[qBound(0, ComboData->currentIndex(), 2)]);
        // The cast drops the time of day, so a note stamped in the afternoon of the last day still
        // falls inside the period.
        f.Condicoes += u" and (Cast("_s + coluna + u" as date) between :"_s + QString::number(marcador) + u" and :"_s
                       + QString::number(marcador + 1) + u") "_s;
        marcador += 2;
        f.Valores << Dti->date() << Dtf->date();
    }
    if (valores[2].isValid())
        condicao(u" and nfpvcarcod = "_s, valores[2]);
    if (valores[3].isValid())
        condicao(u" and nfopnfcod = "_s, valores[3]);
    // A note without a value counts as 0, so it can pass an "Inferior a" filter instead of
    // dropping out through a null comparison.
    const QString valorNota = u" and cast(case when nfvc is null then 0 else nfvc end as numeric(14,4))"_s;
    const bool primeiro = !Edit1->text().trimmed().isEmpty();
    // One filled limit is enough for the range: with only 500 in Edit3 the condition is between 0
    // and 500.
    if (ComboFlagV->currentIndex() == 2 && (primeiro || !Edit3->text().trimmed().isEmpty())) {
        f.Condicoes += valorNota + u" between cast(:"_s + QString::number(marcador) + u" as numeric) and cast(:"_s
                       + QString::number(marcador + 1) + u" as numeric)"_s;
        marcador += 2;
        f.Valores << numeroDigitado(Edit1) << numeroDigitado(Edit3);
    } else if (primeiro && ComboFlagV->currentIndex() != 2) {
        condicao(valorNota + (ComboFlagV->currentIndex() == 0 ? u">=cast("_s : u"<cast("_s), numeroDigitado(Edit1),
                 u" as numeric)"_s);
    }
    // Same order as the items of ComboBox1. nfdlan and nfpvcarcod are not selected by the note
    // query, so its group by has to list them for this ordering to be accepted.
    static const char* const ordens[] = {"nfdlan", "nfdemi", "nfdsai", "nfparcod", "nfpvcarcod"};
    f.Ordem = u" order by "_s + QString::fromLatin1(ordens[qBound(0, ComboBox1->currentIndex(), 4)]) + u" "_s
              + (CheckBox1->isChecked() ? QString() : u" desc "_s);
    return true;
}

void TFormLFPISCOFINS::tbSelecionarClick()
{
    TFiltro f;
    if (!MontarFiltro(f))
        return;
    const QString empresa = QString::number(Sessao().Empresa);
    QVariantList valores{Natureza};
    valores << f.Valores;
    QueryNFI.Close();
    QueryNF.Close();
    // Cleared before the queries run, so after a failure the print has no old key to compare with.
    m_comSelecao = false;
    {
        TControlesDesligados semGrade(QueryNF);
        // f.Condicoes begins with " and", so it extends the ON clause of the last join and no
        // WHERE is needed. The inner join with nfi leaves out notes without items. A note with an
        // item of 100.00 at 1.65 and 7.60 and another of 50.00 at zero rates shows 100.00 taxed,
        // 50.00 exempt and 9.25 assessed.
        QueryNF.SetSQL(
            u"select nfcod,nfempparcod,nfnum,nfserie,nfparcod,nfsta,nfdemi,nfdsai,nfopnfcod,\n"
            "cast((select pardes from par where parcod = nfparcod)as varchar(254)) as pardes,\n"
            "nfvc,opnftopnfcod,\n"
            "cast(sum(case when (nfipis+nficofins) = 0 then nfivt  else 0 end) as numeric) as isentoPisCofins,\n"
            "cast(sum(case when (nfipis+nficofins) <> 0 then nfivt  else 0 end) as numeric) as BcPc,\n"
            "cast(\n sum(\n (case when ((nfipis+nficofins) <> 0) then nfivt else 0 end )*\n ((nfipis+nficofins)/100)\n"
            " ) as numeric\n)as apuracao \nfrom nf\n"
            "join opnf on opnfnat=:0 and nfopnfcod=opnfcod and (opnftopnfcod <> 'AJ') and nfempparcod = "_s
            + empresa
            + u"\njoin nfi on nfinfcod = nfcod \n"_s
            + f.Condicoes
            + u"\ngroup by nfcod,nfnum,nfserie,nfparcod,nfempparcod,nfpvcarcod,\n"
              "nfsta,nfdemi,nfdsai,nfdlan,nfopnfcod,opnftopnfcod,nfvc,nfbcicms,\nnfvisento,nfvoutros,nfvp \n"_s
            + f.Ordem);
        try {
            QueryNF.Open(valores);
            // Returns one row of five sums, in the order that m_totais keeps. The last applies
            // each item's reduction: 200.00 reduced by 25.00 at rates adding up to 9.25 gives
            // 150.00 x 9.25%, or 13.875. A null reduction counts as 0.
            const QVariantList t = AbrirConsultaValor(
                u"select sum(coalesce(nfivt,0)+coalesce(nfivdesprat,0)+coalesce(nfivipi,0)+coalesce(nfivret,0)"
                "+coalesce(nfi_frete,0)+coalesce(nfi_seguro,0)-coalesce(nfivdescrat,0)-coalesce(nfivdescnrat,0)"
                "-coalesce(nfivdesc,0)),sum(nfivt),"
                "       cast(sum(case when (nfipis+nficofins) = 0 then nfivt  else 0 end) as numeric) as isentoPisCofins,"
                "       cast(sum(case when (nfipis+nficofins) <> 0 then nfivt  else 0 end) as numeric) as BcPc,"
                "       cast(sum((case when (nfipis+nficofins) <> 0 then nfivt  else 0 end)*((100-case when "
                "nfipercredpiscofins is null then 0 else nfipercredpiscofins end )/100)*(nfipis+nficofins)/100) as "
                "numeric)as apuracao from nf      join opnf on opnfnat=:0 and nfopnfcod=opnfcod and (opnftopnfcod <> "
                "'AJ') and nfempparcod = "_s
                    + empresa
                    + u"     join nfi on nfinfcod = nfcod "_s
                    + f.Condicoes,
                valores)
                                        .toList();
            for (int i = 0; i < 5; ++i)
                m_totais[size_t(i)] = t.value(i).toDouble();
        } catch (const std::exception& e) {
            // The notes may already be open when the totals fail. Closing them keeps the grid from
            // showing notes beside another selection's totals.
            QueryNF.Close();
            if (!ExcecaoJaAvisada(e))
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            return;
        }
    }
    // The conditions hold only marker numbers, so the values must be part of the key too. The
    // separator keeps the pair "1", "23" apart from "12", "3". tbImprimirClick builds the same
    // expression; change both together.
    m_selecionado = f.Condicoes + f.Ordem + QVariant(valores).toStringList().join(u'\x1f') + Natureza;
    m_comSelecao = true;
    const int notas = QueryNF.RecordCount();
    StatusBar1->DefinirTextoPainel(2, u"Numero de Notas: "_s + QString::number(notas));
    PanelTotais->setText(u"Qtde de Notas: "_s + QString::number(notas) + u"   Valor Total das Notas: "_s
                         + dinheiro(m_totais[0]) + u"   Valor Total dos Produtos: "_s + dinheiro(m_totais[1])
                         + u"   Tributado: "_s + dinheiro(m_totais[3]) + u"   Isento: "_s + dinheiro(m_totais[2])
                         + u"   Apuração: "_s + dinheiro(m_totais[4]));
    QueryNF.First();
    AbrirItens();
}

void TFormLFPISCOFINS::AbrirItens()
{
    // Closing first leaves the item grid empty when there is no note to show items for.
    QueryNFI.Close();
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    QueryNFI.SetSQL(QString::fromLatin1(kItens));
    QueryNFI.Open(QVariantList{QueryNF[u"nfcod"].AsInteger()});
}

bool TFormLFPISCOFINS::BuscarNota(const QString& Campo, const QString& Texto)
{
    TControlesDesligados semGrade(QueryNF);
    // Remembered so that a failed search can put the cursor back. A match leaves the cursor on the
    // note found, and an empty text matches the first note, since every string starts with it.
    const int linha = QueryNF.RecNo();
    for (QueryNF.First(); !QueryNF.Eof(); QueryNF.Next())
        if (QueryNF[Campo].AsString().startsWith(Texto, Qt::CaseInsensitive))
            return true;
    if (linha > 0)
        QueryNF.SetRecNo(linha);
    MostrarMensagem(u"NF não encontrada."_s, tmInformacao);
    return false;
}

void TFormLFPISCOFINS::tbImprimirClick()
{
    // The totals printed are those of the notes printed: a filter changed since the selection selects again.
    TFiltro f;
    if (m_comSelecao && MontarFiltro(f)) {
        QVariantList valores{Natureza};
        valores << f.Valores;
        if (f.Condicoes + f.Ordem + QVariant(valores).toStringList().join(u'\x1f') + Natureza != m_selecionado)
            tbSelecionarClick();
    }
    // Also catches a new selection that failed just above, because tbSelecionarClick closes
    // QueryNF on an error.
    if (!QueryNF.Active() || QueryNF.IsEmpty()) {
        MostrarMensagem(u"Não há o que ser impresso!"_s, tmAdvertencia);
        return;
    }
    const QWidget* g = Componentes.Controle<QWidget>(u"RGImpressao"_s);
    const bool analitico = g && g->property("ItemIndex").toInt() == 1;
    const bool entrada = Natureza == u"E"_s;
    // Names and values are paired by position, so a new report parameter needs an entry at the
    // same place in both lists.
    const QStringList nomes{u"Data"_s,       u"Periodo"_s,  u"QtdeClientes"_s, u"TituloCab"_s,  u"TituloItem"_s,
                            u"TotalNF"_s,    u"Totalvp"_s,  u"Totalisento"_s,  u"TotalTrib"_s,  u"TotalApuracao"_s};
    const QStringList valores{
        LocalEDataImpressao(u"dd 'de' MMMM 'de' yyyy"_s),
        CheckQData->isChecked() ? u"Qualquer data"_s
                                : Dti->date().toString(u"dd/MM/yyyy"_s) + u" a "_s + Dtf->date().toString(u"dd/MM/yyyy"_s),
        QString::number(QueryNF.RecordCount()),
        entrada ? u"Entrada"_s : u"Saída"_s,
        entrada ? u"Crédito"_s : u"Débito"_s,
        dinheiro(m_totais[0]),
        dinheiro(m_totais[1]),
        dinheiro(m_totais[2]), // the exempt total
        dinheiro(m_totais[3]), // the taxed total
        dinheiro(m_totais[4])};
    try {
        // The detailed project lists each note's items under it.
        DMImpressao().ExecutarProjetoRave(analitico ? u"RelNFNFIPISCOFINS.rav"_s : u"RelNFPISCOFINS.rav"_s, nomes,
                                          valores, &QueryNF, analitico ? &QueryNFI : nullptr);
    } catch (const std::exception& e) {
        if (!ExcecaoJaAvisada(e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
