/*
 * Lets the user mark fiscal printers in a grid and runs ImportarDadosECF once for each marked one.
 * The marks live in the chk column of QECF, which the select supplies as a blank: DBGrid1DblClick
 * flips one and DBGrid1TitleClick sets them all. tbNovoClick reads them back from the records,
 * after checking the year, and joins the outcomes into one message. The constructor opens the
 * query last, when handlers and grid are in place.
 */
#include "UnImportaECF.h"

#include "UnImportacaoSintegraECF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace tavoren {

TFormImportaECF::TFormImportaECF(QWidget* parent)
    : TFormBase(parent),
      QECF(QStringLiteral("select cast(' ' as varchar(1)) as chk, ecfnumserie from ecf where ecfempparcod = :0 order by "
                          "ecfnumserie")),
      DSECF(&QECF, false), ImportarDadosECF(ImportarSintegraECF)
{
    DefinirAjudaBotao(this, 38);
    QECF.Name = QStringLiteral("QECF");
    // The marks are never applied; rows can be neither added nor deleted.
    QECF.SetCachedUpdates(true);
    QECF.BeforeInsert = [](TDataSet&) { Abort(); };
    QECF.BeforeDelete = [](TDataSet&) { Abort(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormImportaECF(), {{"ecf", &DSECF}});
    static const char* const editaveis[] = {"chk"};
    DefinirColunasEditaveis(*DBGrid1, editaveis);
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGrid1TitleClick(c.Index()); };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            DBGrid1DblClick();
            // The null character marks the key as used, so that the blank is not typed into the
            // cell as well.
            k = QChar();
        }
    };
    // The month before the server's.
    const QDate anterior = ObterDataHoraServidor().date().addMonths(-1);
    // The list counts from 0, and tbNovoClick adds the 1 back. In January the date is December of
    // the year before, which is why the year comes from the same date.
    ComboMes->setCurrentIndex(anterior.month() - 1);
    EditAno->setText(QString::number(anterior.year()));
    QECF.Open(Sessao().Empresa);
}

void TFormImportaECF::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

void TFormImportaECF::DBGrid1DblClick()
{
    if (!QECF.Active() || QECF.IsEmpty())
        return;
    QECF.Edit();
    QECF[u"chk"].SetAsString(QECF[u"chk"].AsString() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"));
    QECF.Post();
}

void TFormImportaECF::DBGrid1TitleClick(int Coluna)
{
    if (!QECF.Active() || QECF.IsEmpty())
        return;
    TColumn* c = DBGrid1->Columns(Coluna);
    if (c->FieldName == QLatin1String("chk")) {
        MostrarAguarde(2);
        // The first click finds the mark empty and so sets "X"; later clicks alternate. Rows
        // marked singly in between take the title's mark like the rest.
        m_marcaTitulo = m_marcaTitulo == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
        c->SetTitleCaption(m_marcaTitulo);
        for (QECF.First(); !QECF.Eof(); QECF.Next()) {
            QECF.Edit();
            QECF[u"chk"].SetAsString(m_marcaTitulo);
            QECF.Post();
        }
        QECF.First();
        FecharAguarde();
        return;
    }
    QString valor;
    if (!PerguntarTexto(QStringLiteral("Busca de Parcelas"), QStringLiteral("Informe (o/a) Número de série."), valor))
        return;
    // Returning from inside the loop leaves the cursor on the first series that starts with the
    // text, which is how the match is shown.
    for (QECF.First(); !QECF.Eof(); QECF.Next())
        if (QECF[u"ecfnumserie"].AsString().startsWith(valor, Qt::CaseInsensitive))
            return;
    MostrarMensagem(QStringLiteral("ECF não encontrado."), tmInformacao);
}

void TFormImportaECF::tbNovoClick()
{
    bool ok = false;
    const int ano = EditAno->text().trimmed().toInt(&ok);
    // An unreadable year becomes 0, which QDate refuses. "24" would pass as the year 24, so the
    // lower bound of 1900 below is what catches two-digit years.
    const QDate referencia(ok ? ano : 0, ComboMes->currentIndex() + 1, 1);
    // A year that gives no date is refused before any printer is touched.
    if (!ok || !referencia.isValid() || ano < 1900) {
        MostrarMensagem(QStringLiteral("Ano inválido: ") + EditAno->text().trimmed()
                            + QStringLiteral(". Informe o ano com quatro algarismos."),
                        tmAdvertencia);
        return;
    }
    QStringList linhas;
    for (int r = 0; r < QECF.RecordCount(); ++r) {
        if (QECF.RecordValue(r, QECF[u"chk"].Index()).toString() != QLatin1String("X"))
            continue;
        QString status;
        ImportarDadosECF(QECF.RecordValue(r, QECF[u"ecfnumserie"].Index()).toString(), status, referencia);
        // The first two characters of the outcome are not shown, so a replacement for
        // ImportarDadosECF has to put its text after them.
        linhas << status.mid(2);
    }
    MostrarMensagem(linhas.join(u'\n'), tmAdvertencia);
}

} // namespace tavoren
