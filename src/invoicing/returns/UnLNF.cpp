#include "UnLNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace tavoren {

namespace {

// What the returns not cancelled took of each product and packaging of invoice :0.
const char* const kDevolvido = "select nfiprocod as devprocod, nfiuvecod as devuvecod, sum(nfiqtde) as devqtde "
                               "from nf join nfi on nfinfcod = nfcod "
                               "where coalesce(nfidevolnfcod, nfdevolnfcod) = :0 and nfsta <> 'EX' "
                               "group by nfiprocod, nfiuvecod";

bool TeclaTexto(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral(" \"&,-./\\_").contains(c);
}

} // namespace

double QuantidadeRestanteNota(int Nota)
{
    return AbrirConsultaValor(QStringLiteral("select sum((nfiqtde - case when dev.devqtde is null then 0 else "
                                             "dev.devqtde end)) as qtde_restante from nfi left join (")
                                  + QLatin1String(kDevolvido)
                                  + QStringLiteral(") dev on dev.devprocod = nfiprocod and dev.devuvecod = nfiuvecod "
                                                   "where nfinfcod = :1"),
                              QVariantList{Nota, Nota})
        .toDouble();
}

QString SQLItensRestantesNota()
{
    return QStringLiteral("select nfiprocod, proref, prodes, nfiuvedes, nficstcod, nficfopcod, nfiqtde as qtde, "
                          "nfiqtde - coalesce(dev.devqtde, 0) as qtde_disp_devol, nfivl as valor "
                          "from nfi join pro on procod = nfiprocod "
                          "left join marcas on marcascod = promarcascod "
                          "left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod "
                          "left join (")
           + QLatin1String(kDevolvido)
           + QStringLiteral(") dev on dev.devprocod = nfiprocod and dev.devuvecod = nfiuvecod "
                            "where nfinfcod = :1 order by proref, prodes");
}

TFormLNF::TFormLNF(QWidget* parent)
    : TFormBase(parent),
      QueryNF(QString(), {TFieldDef("ParDes").Calculated(TFieldType::ftString, 254).DisplayLabel("Descrição")}),
      QueryNFItens(SQLItensRestantesNota()),
      DsNF(&QueryNF, false), DsNFItens(&QueryNFItens, false)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFItens.Name = QStringLiteral("QueryNFItens");
    QueryNF.OnCalcFields = [](TDataSet& d) {
        d[u"ParDes"].SetAsString(AbrirConsultaValor(QStringLiteral("select cast(pardes as varchar(254)) from par "
                                                                   "where parcod=:0"),
                                                    d[u"nfparcod"].AsInteger())
                                     .toString());
    };
    QueryNF.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryNFItens.AfterOpen = [](TDataSet& d) {
        for (const char* f : {"qtde", "qtde_disp_devol", "valor"})
            d[f].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormLNF(), {{"nf", &DsNF}, {"itens", &DsNFItens}});
    DBGridNF = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNF"));
    DBGridItens = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens"));
    RGDev = Componentes.Controle<QGroupBox>(QStringLiteral("RGDev"));
    EditCarData = Componentes.Controle<QLineEdit>(QStringLiteral("EditCarData"));
    EditMotorista = Componentes.Controle<QLineEdit>(QStringLiteral("EditMotorista"));
    bbCar = Componentes.Controle<QToolButton>(QStringLiteral("bbCar"));
    DBGridNF->SetReadOnly(true);
    DBGridItens->SetReadOnly(true);

    // The loads of the company in the status its gatehouse allows: "AE" (awaiting exit) when it has one, else "FT".
    if (auto* lookup = EditCarCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [] {
            const bool portaria = AbrirConsultaValor(QStringLiteral("select confportaria from conf where "
                                                                   "confempparcod=:0"),
                                                     Sessao().Empresa)
                                      .toString()
                                      .trimmed()
                                  == QLatin1String("S");
            return QVariantList{Sessao().Empresa, portaria ? QStringLiteral("AE") : QStringLiteral("FT")};
        };
    // A load taken (by its code or from the list) reloads the invoices; a code changed empties both lists until then.
    connect(EditMotorista, &QLineEdit::textChanged, this, [this] {
        if (!EditCarCod->text().trimmed().isEmpty() && !EditCarData->text().isEmpty())
            CarregarNotas();
    });
    connect(EditCarCod, &QLineEdit::textEdited, this, [this] {
        QueryNFItens.Close();
        QueryNF.Close();
    });
    auto* eventos = TEventosControle::De(EditCarCod);
    auto teclaLookup = eventos->OnKeyPress;
    eventos->OnKeyPress = [this, teclaLookup](QWidget* w, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            CarregarNotas();
            return;
        }
        if (teclaLookup)
            teclaLookup(w, Key);
    };
    auto saida = eventos->OnExit;
    eventos->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        if (EditCarCod->text().trimmed().isEmpty() && !QueryNF.Active())
            CarregarNotas();
    };

    DBGridNF->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridItens->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridNF->OnColEnter = [this](TDBGrid&) { DBGridNFColEnter(); };
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c.Index()); };
    TEventosControle::De(DBGridNF)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGridNFKeyPress(Key); };
    RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_1"))->setChecked(true);
}

TFormLNF::~TFormLNF() = default;

int TFormLNF::TipoDevolucao() const
{
    return RGDev->property("ItemIndex").toInt();
}

void TFormLNF::FormShow()
{
    TFormBase::FormShow();
    if (Modo == u'L') {
        setWindowTitle(QStringLiteral("Listando Notas Fiscais de Devolução"));
        PanelCar->setVisible(true);
        RGDev->setVisible(false);
        for (auto* b : RGDev->findChildren<QRadioButton*>()) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        EditCarCod->setFocus();
    } else if (Modo == u'N') {
        setWindowTitle(QStringLiteral("Lançamento de Devolução de Nota Fiscal"));
        PanelCar->setVisible(true);
        RGDev->setVisible(true);
        EditCarCod->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Listando Notas Fiscais de Entrada"));
        PanelCar->setVisible(false);
    }
    CarregarNotas();
}

void TFormLNF::CarregarNotas()
{
    QueryNFItens.Close();
    QueryNF.Close();
    QString sql = QStringLiteral("select distinct nfcod,nfnum,nfserie,nfempparcod,nfparcod,nfdtemi,nfvl,  \n"
                                 "       nfcadhorario,nfdevolnum,nfdevolserie,nftipoemissao,nfdevolnfcod  \n"
                                 "from nf                                                                 \n"
                                 "     join opnf on opnfcod = nfopnfcod                               \n");
    if (Modo == u'N')
        sql += JuncaoExtra + u'\n';
    sql += QStringLiteral("where cast(nfnum as varchar(254)) like :0 and (nfsta<>'EX') and nfempparcod = :1\n");
    QVariantList valores{QStringLiteral("%"), Sessao().Empresa};
    const QString carga = EditCarCod->text().trimmed();
    if ((Modo == u'N' || Modo == u'L') && !carga.isEmpty()) {
        sql += QStringLiteral(" and nfcarcod = :2\n");
        valores << carga.toInt();
    }
    if (Modo == u'L')
        sql += QStringLiteral("and opnftopnfcod in ('DC','DB','TR')\nand opnfnat = 'E' \n");
    else if (Modo == u'N')
        sql += QStringLiteral("and opnftopnfcod not in ('AJ')\nand opnfnat = 'S' \n");
    else
        sql += QStringLiteral("and opnftopnfcod not in ('DB','TR','AJ')\nand opnfnat = 'E' \n");
    if (Parceiro > 0) {
        sql += QStringLiteral(" and nfparcod = :%1\n").arg(valores.size());
        valores << Parceiro;
    }
    sql += FiltroExtra + u'\n';
    sql += QStringLiteral("order by nfnum desc, nfserie desc");
    QueryNF.SetSQL(sql);
    QueryNF.SetParams(valores);
    m_coluna = QStringLiteral("nfnum");
    m_colunaTexto = false;
    m_texto.clear();
    AbrirDataSet(QueryNF);
    QueryNFAfterScroll();
}

void TFormLNF::QueryNFAfterScroll()
{
    QueryNFItens.Close();
    if (QueryNF.Active() && !QueryNF.IsEmpty())
        QueryNFItens.Open(QVariantList{QueryNF[u"nfcod"].AsInteger(), QueryNF[u"nfcod"].AsInteger()});
}

void TFormLNF::TomarNota()
{
    if (Modo == u'N' && TipoDevolucao() < 0) {
        MostrarMensagem(QStringLiteral("Selecione Devolução Total/Parcial"), tmAdvertencia);
        return;
    }
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    if (QuantidadeRestanteNota(QueryNF[u"nfcod"].AsInteger()) <= 0) {
        MostrarMensagem(QStringLiteral("Esta nota já foi devolvida completamente."), tmAdvertencia);
        return;
    }
    SetModalResult(mrOk);
}

void TFormLNF::FormKeyPress(QChar& Key)
{
    if (Key == QChar(27)) {
        Key = QChar();
        SetModalResult(mrCancel);
        return;
    }
    if (Key == QChar(13)) {
        QWidget* foco = focusWidget();
        if (foco && (foco == DBGridNF || foco == DBGridItens || DBGridNF->isAncestorOf(foco)
                     || DBGridItens->isAncestorOf(foco))) {
            Key = QChar();
            TomarNota();
            return;
        }
    }
    TFormBase::FormKeyPress(Key);
}

void TFormLNF::DBGridNFDblClick()
{
    if (focusWidget() == EditCarCod)
        return;
    TomarNota();
}

void TFormLNF::DBGridNFColEnter()
{
    TColumn* c = DBGridNF->SelectedColumn();
    if (!c)
        return;
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por ") + c->TitleCaption().toUpper() + QLatin1Char(':'));
    StatusBar1->DefinirTextoPainel(1, QString());
    m_texto.clear();
    TTipoBusca tipo = TTipoBusca::tbTexto;
    TField* f = c->Field();
    // A date column keeps the search of the column before it.
    if (f && TipoBuscaCampo(f->DataType(), tipo) && c->FieldName.compare(QLatin1String("ParDes"), Qt::CaseInsensitive))
        OrdenarPorColuna(c->FieldName);
}

void TFormLNF::OrdenarPorColuna(const QString& Coluna)
{
    if (Coluna == m_coluna || !QueryNF.Active())
        return;
    TField* f = QueryNF.FindField(Coluna);
    TTipoBusca tipo = TTipoBusca::tbTexto;
    if (!f || !TipoBuscaCampo(f->DataType(), tipo))
        return;
    QVariantList todos;
    for (int i = 0; i < QueryNF.ParamCount(); ++i)
        todos << QueryNF.Params(i).Value;
    QueryNF.Close();
    QueryNF.SetSQL(ReescreverSQLBusca(QueryNF.SQL(), Coluna, TOrdemBusca::obAscendente));
    QueryNF.SetParams(todos);
    m_coluna = Coluna;
    m_colunaTexto = tipo == TTipoBusca::tbTexto;
    reabrir();
}

void TFormLNF::reabrir()
{
    {
        TControlesDesligados controles(QueryNF);
        QueryNF.Close();
        QueryNF.Params(0).Value = m_texto.isEmpty() ? QStringLiteral("%") : MontarPadraoBusca(m_texto, m_colunaTexto);
        AbrirDataSet(QueryNF);
    }
    QueryNFAfterScroll();
    StatusBar1->DefinirTextoPainel(1, m_texto);
}

void TFormLNF::DBGridNFKeyPress(QChar& Key)
{
    const QChar c = Key;
    if (c == QChar(13) || c == QChar(27))
        return; // the form takes (Enter) or closes (Esc)
    Key = QChar();
    if (!QueryNF.Active())
        return;
    QChar k = c;
    if (k == QChar(8)) {
        m_texto.chop(1);
    } else if (m_colunaTexto) {
        if (!TeclaTexto(k) || (k == u' ' && m_texto.isEmpty()))
            return;
        m_texto += k.toUpper();
    } else {
        if (k == u',')
            k = u'.';
        if (!k.isDigit() && k != u'.')
            return;
        m_texto += k;
    }
    reabrir();
}

void TFormLNF::DBGridNFTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= DBGridNF->ColumnCount())
        return;
    if (TField* f = DBGridNF->Columns(Coluna)->Field()) {
        TGridCustomizado grade(DBGridNF);
        grade.BuscarRegistroColuna(f);
    }
}

} // namespace tavoren
