/*
 * Handles the data of the Maxwell viscoelastic laws: it reads them from the input, checks, prints,
 * saves and restores them, and gives the crystallinity-dependent viscosity and an equivalent Young
 * modulus. The words and messages that differ from one law to another come from Txt(). A parameter
 * is either a plain value or a curve of the temperature, and the curve wins wherever its pointer
 * is not null. The depend_de_D and depend_de_Eps codes tell which multiplier curves exist, so code
 * and pointers must change together. With crystallinity, CalculGrandeurTravail has to set
 * taux_crista before ViscositeCristaline uses it.
 */
#include "laws/viscous/Maxwell_commun.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "kinematics/Deformation.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/thermal/ThermoDonnee.h"
#include "nodes/Noeud.h"

// TestComplet and the help compare the parameters with these marks by exact equality, so the
// header constants must stay identical to the ConstMath values. A real E, mu or mu_p is zero or
// positive once read, so a negative mark cannot be taken for data.
static_assert(Maxwell_commun::non_defini == -ConstMath::trespetit, "mark of an unset E, mu, mu_p");
static_assert(Maxwell_commun::nu_non_defini == -2. * ConstMath::trespetit, "mark of an unset nu");

namespace {

// An inline curve (named "_") belongs to the law.
bool InterneMaxwell(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }

// Takes the pointer by reference to set it to null in the owner as well, which makes a second call
// harmless. A named curve is just forgotten, since the law does not own it; an inline one is
// deleted.
void LibereMaxwell(Courbe1D*& c)
{
  if (InterneMaxwell(c))
    delete c;
  c = nullptr;
}

// Companion of LibereMaxwell: an inline curve is duplicated so that the copy and the source each
// delete their own, while a named curve stays shared by both. Copying the bare pointer of an
// inline curve would delete it twice.
Courbe1D* CloneMaxwell(Courbe1D* c) { return InterneMaxwell(c) ? Courbe1D::New_Courbe1D(*c) : c; }

// Message, buffer tag, reading error.
[[noreturn]] void ErreurMaxwell(UtilLecture* entreePrinc, const std::string& message, const std::string& tag)
{
  // Does not return: after a call guarded by a test on the word read, the code that follows can
  // rely on that word being the expected one.
  std::cout << message;
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The order is that of crista[]: reading, printing and the restart record pair name i with
// crista[i], and ViscositeCristaline takes its constants by the same positions. Moving one name
// means moving all these uses.
const char* const noms_crista_maxwell[8] = {"nc=", "tauStar=", "D1=", "D2=", "D3=", "A1=", "At2=", "C1="};

// The curve of a temperature-dependent parameter, or its value, in force at T.
double ValeurMaxwell(const Courbe1D* c, double v, const double* T)
{
  // Without a curve the temperature is not looked at, so T may be null for a law that does not
  // depend on it.
  if (c == nullptr)
    return v;
  KV_VERIF(T != nullptr, "\n erreur : la temperature du point n'est pas definie pour une loi de maxwell "
                             << "thermodependante ");
  return const_cast<Courbe1D*>(c)->Valeur(*T);
}

}  // namespace

// ------------------------------------------------------------------ construction

Maxwell_commun::Maxwell_commun(Enum_comp id, int dimension)
    : Loi_comp_abstraite(id, CAT_THERMO_MECANIQUE, dimension)
{
}

// Curves go through CloneMaxwell to keep the ownership rule. The crystallinity rate is a working
// value of the current point, not a parameter: the copy starts at 0 and CalculGrandeurTravail
// fills it.
Maxwell_commun::Maxwell_commun(const Maxwell_commun& a)
    : Loi_comp_abstraite(a),
      E(a.E),
      nu(a.nu),
      mu(a.mu),
      mu_p(a.mu_p),
      E_temperature(CloneMaxwell(a.E_temperature)),
      mu_temperature(CloneMaxwell(a.mu_temperature)),
      mu_p_temperature(CloneMaxwell(a.mu_p_temperature)),
      existe_mu_p(a.existe_mu_p),
      type_derivee(a.type_derivee),
      depend_de_D(a.depend_de_D),
      fac_mu_cissionD(CloneMaxwell(a.fac_mu_cissionD)),
      fac_E_cissionD(CloneMaxwell(a.fac_E_cissionD)),
      depend_de_Eps(a.depend_de_Eps),
      fac_mu_Mises_Eps(CloneMaxwell(a.fac_mu_Mises_Eps)),
      fac_E_Mises_Eps(CloneMaxwell(a.fac_E_Mises_Eps)),
      seule_deviatorique(a.seule_deviatorique),
      depend_cristalinite(a.depend_cristalinite),
      taux_crista(0.),
      volumique_visqueux(a.volumique_visqueux),
      crista_aux_noeuds(a.crista_aux_noeuds)
{
  for (int i = 0; i < 8; ++i)
    crista[i] = a.crista[i];
}

Maxwell_commun::~Maxwell_commun() { Libere_courbes(); }

// Shared by the destructor and by a new reading. The pointers are null afterwards, so the curves
// can be read again into the same object.
void Maxwell_commun::Libere_courbes()
{
  LibereMaxwell(E_temperature);
  LibereMaxwell(mu_temperature);
  LibereMaxwell(mu_p_temperature);
  LibereMaxwell(fac_mu_cissionD);
  LibereMaxwell(fac_E_cissionD);
  LibereMaxwell(fac_mu_Mises_Eps);
  LibereMaxwell(fac_E_Mises_Eps);
}

// ------------------------------------------------------------------ reading

Courbe1D* Maxwell_commun::Lecture_courbe_cle(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, Courbe1D*& c)
{
  // The former curve is released before its pointer is overwritten, otherwise an inline one would
  // be lost.
  LibereMaxwell(c);
  c = Lecture_courbe(entreePrinc, lesCourbes1D);
  return c;
}

// Reads the block in a fixed order: E, nu, then mu with an optional mu_p or the crystallinity, the
// objective derivative, the multiplier curves, and the closing keyword. Contient looks for a word
// on the current record without consuming it, while flot() consumes words, so most steps first
// test for presence and then check that the word really is the next one. A curve ends its record,
// hence the NouvelleDonnee after each.
void Maxwell_commun::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  const Textes& t = Txt();
  auto tag = [&t](int n) {
    return std::string("**erreur") + std::to_string(n) + " " + t.classe + "::LectureDonneesParticulieres (...**";
  };
  // The stream is fetched through entreePrinc at each use rather than held in a reference across
  // the changes of record.
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  const std::string loi_de = std::string("\n erreur en lecture de la loi de ") + t.mot + ", on attendait ";
  // a block read again replaces what a first reading left
  Libere_courbes();
  // The optional keywords set these when present but nothing clears them when absent, so they are
  // put back to their defaults before the reading.
  existe_mu_p = false;
  depend_cristalinite = volumique_visqueux = crista_aux_noeuds = false;
  seule_deviatorique = false;
  type_derivee = -1;

  std::string mot;
  // the record of C1=, where the data of the crystallinity end
  int ligne_crista = -1;
  std::string fichier_crista;
  // Compares the file name as well as the line number, because the same number can occur in two
  // input files. It stays false for a law given by mu=.
  auto sur_record_crista = [&]() {
    return depend_cristalinite && entreePrinc->Numero_ligne_courante() == ligne_crista &&
           entreePrinc->Nom_fichier_courant() == fichier_crista;
  };
  auto apres_donnees = [&]() { return std::string(sur_record_crista() ? "C1= et sa valeur" : "les coefficients"); };
  // the words taken once, counted over the records of the block as the reading stands on each
  int nb_seule = 0, nb_derivee = 0;
  // Last record counted. compte_record is called from several places, and without this memory a
  // single keyword would be counted twice and refused as a duplicate.
  int ligne_comptee = -1;
  std::string fichier_compte;
  auto compte_record = [&]() {
    if (entreePrinc->Numero_ligne_courante() == ligne_comptee && entreePrinc->Nom_fichier_courant() == fichier_compte)
      return;
    ligne_comptee = entreePrinc->Numero_ligne_courante();
    fichier_compte = entreePrinc->Nom_fichier_courant();
    // The totals run over the whole block, so a keyword given once on the data record and once on
    // the closing record is caught too, not just two on the same record.
    nb_seule += VerifCoefLoi::Nombre_sur_le_record(*entreePrinc, "seule_deviatorique");
    nb_derivee += VerifCoefLoi::Nombre_sur_le_record(*entreePrinc, "type_derivee");
    if (nb_seule > 1)
      VerifCoefLoi::Deja_lu(*entreePrinc, Id_comport(), "seule_deviatorique");
    if (nb_derivee > 1)
      VerifCoefLoi::Deja_lu(*entreePrinc, Id_comport(), "type_derivee");
    for (const char* option : {"volumique_visqueux_", "crista_aux_noeuds_"})
      if (VerifCoefLoi::Nombre_sur_le_record(*entreePrinc, option) > 1)
        VerifCoefLoi::Deja_lu(*entreePrinc, Id_comport(), option);
    // The option may stand on several of the records, so it is deduced from the count and not from
    // the place where the stream meets it.
    seule_deviatorique = nb_seule > 0;
  };
  // the options that may stand before or after type_derivee on the record where the data end
  auto passe_options = [&]() {
    // Testing good() first matters: at the end of the record tellg would fail and give no position
    // to come back to.
    std::istream& f = flot();
    while (f.good())
    {
      // Position before the word, to give it back if it is not an option. On "seule_deviatorique
      // type_derivee 1" the first word is consumed, then the stream is set back just before
      // type_derivee.
      const std::streampos pos = f.tellg();
      std::string lu;
      if (f >> lu)
      {
        if (lu == "seule_deviatorique")
        {
          compte_record();
          continue;
        }
        // These two words are accepted on the record of C1= alone; elsewhere they are put back and
        // left to the check of the record.
        if (sur_record_crista() && (lu == "volumique_visqueux_" || lu == "crista_aux_noeuds_"))
          continue;
      }
      // The flags are cleared first because seekg does nothing on a stream in failure, which is
      // the state after trying to read past the last word.
      f.clear();
      f.seekg(pos);
      return;
    }
  };
  // 1. E
  flot() >> mot;
  if (mot != "E=")
    ErreurMaxwell(entreePrinc, "\n erreur en lecture du module d'young, on aurait du lire le mot E=", tag(1));
  if (Contient(entreePrinc, "E_thermo_dependant_"))
  {
    // Makes Module_young_equivalent interpolate the temperature at the point before evaluating the
    // curves.
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "E_thermo_dependant_")
      ErreurMaxwell(entreePrinc,
                    std::string("\n erreur en lecture de la thermodependance de E, on aurait du lire le mot cle "
                                "E_thermo_dependant_") +
                        (t.mot_lu_E_nu ? " suivi du nom d'une courbe de charge ou de la courbe elle meme et on a lue: " + mot
                                       : std::string(" suivi du nom d'une courbe de charge ou de la courbe elle meme ")),
                    tag(2));
    // The curve takes the rest of the record, so nu= is expected at the start of the next one;
    // with a plain value it follows on the same record.
    Lecture_courbe_cle(entreePrinc, lesCourbes1D, E_temperature);
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de E_thermo_dependant_");
    entreePrinc->NouvelleDonnee();
  }
  else
  {
    // Zero is refused for E, whereas the viscosities below accept it.
    E = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "E=", VerifCoefLoi::STRICTEMENT_POSITIF);
  }
  // 2. nu
  flot() >> mot;
  if (mot != "nu=")
    ErreurMaxwell(entreePrinc,
                  std::string("\n erreur en lecture du coefficient de poisson, on aurait du lire le mot nu=") +
                      (t.mot_lu_E_nu ? "  et on a lue: " + mot : std::string()),
                  tag(3));
  nu = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "nu=", VerifCoefLoi::POISSON);
  // 3. mu or the crystallinity
  flot() >> mot;
  // The viscosity comes either from mu= or from the crystallinity model; the two branches exclude
  // each other.
  if (mot == "mu=")
  {
    depend_cristalinite = false;
    if (Contient(entreePrinc, "mu_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "mu_thermo_dependant_")
        ErreurMaxwell(entreePrinc,
                      "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot "
                      " cle mu_thermo_dependant_ suivi du nom d'une courbe de charge ou de la courbe "
                      " elle meme  et on a lue: " +
                          mot,
                      tag(5));
      Lecture_courbe_cle(entreePrinc, lesCourbes1D, mu_temperature);
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de mu_thermo_dependant_");
      entreePrinc->NouvelleDonnee();
    }
    else
    {
      mu = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "mu=", VerifCoefLoi::POSITIF_OU_NUL);
    }
    // Contient finds mu_p= at whatever place it has on the record, but it is accepted just after
    // mu, as in "mu= 0.15 mu_p= 0.2". After a thermo-dependent mu it is looked for on the new
    // record.
    if (Contient(entreePrinc, "mu_p="))
    {
      existe_mu_p = true;
      flot() >> mot;
      if (mot != "mu_p=")
        ErreurMaxwell(entreePrinc,
                      "\n erreur en lecture de la viscosite pour la trace, on aurait du lire le mot mu_p="
                      "  et on a lue: " + mot +
                          "\n la viscosite pour la trace de sigma doit se trouver apres celle pour la partie"
                          " deviatoire ",
                      tag(6));
      if (Contient(entreePrinc, "mu_p_thermo_dependant_"))
      {
        thermo_dependant = true;
        flot() >> mot;
        if (mot != "mu_p_thermo_dependant_")
          ErreurMaxwell(entreePrinc,
                        "\n erreur en lecture de la thermodependance de mu_p, on aurait du lire le mot cle"
                        "  mu_p_thermo_dependant_  (et on a lue: " +
                            mot + " ) suivi du nom d'une courbe de charge ou de la courbe elle meme ",
                        tag(7));
        Lecture_courbe_cle(entreePrinc, lesCourbes1D, mu_p_temperature);
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de mu_p_thermo_dependant_");
        entreePrinc->NouvelleDonnee();
      }
      else
      {
        mu_p = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "mu_p=", VerifCoefLoi::POSITIF_OU_NUL);
      }
    }
  }
  else if (mot == "depend_cristalinite_")
  {
    depend_cristalinite = true;
    // The crystallinity viscosity contains the temperature explicitly, so the law is
    // thermo-dependent even if E is a constant.
    thermo_dependant = true;
    std::string lus[8];
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
    // The eight constants take two records of four name and value pairs, nc= to D2= and then D3=
    // to C1=, after the record that ends with the keyword.
    entreePrinc->NouvelleDonnee();
    for (int i = 0; i < 4; ++i)
      flot() >> lus[i] >> crista[i];
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, lus[3] + " et sa valeur");
    entreePrinc->NouvelleDonnee();
    for (int i = 4; i < 8; ++i)
      flot() >> lus[i] >> crista[i];
    // A failed extraction stops the following ones too, so one test after the loops covers all the
    // values. The names must also match one by one, in order: swapped pairs are refused even if
    // the numbers are readable.
    bool bon = !flot().fail();
    for (int i = 0; i < 8; ++i)
      bon = bon && lus[i] == noms_crista_maxwell[i];
    if (!bon)
    {
      std::string m = "\n **** lecture incorecte pour les parametres de dependance de la cristalinite "
                      " un (ou plusieurs) identificateur de parametre est errone !! , ceux-ci sont: "
                      " nc= tauStar= D1= D2= D3= A1= At2= C1= , et on a lue: ";
      for (int i = 0; i < 8; ++i)
        m += lus[i] + " ";
      ErreurMaxwell(entreePrinc, m, tag(9));
    }
    // Both options are looked for on the record while the stream still stands before them;
    // passe_options then moves it past them. Calling it here needs ligne_crista and fichier_crista
    // to be set first, since it asks sur_record_crista.
    volumique_visqueux = Contient(entreePrinc, "volumique_visqueux_");
    crista_aux_noeuds = Contient(entreePrinc, "crista_aux_noeuds_");
    // the record of C1= is where the data end, as that of mu=: type_derivee, a factor or the
    // closing keyword may follow its options
    ligne_crista = entreePrinc->Numero_ligne_courante();
    fichier_crista = entreePrinc->Nom_fichier_courant();
    passe_options();
  }
  else
    ErreurMaxwell(entreePrinc,
                  "\n erreur en lecture de la viscosite, on aurait du lire le mot mu= ou depend_cristalinite_ "
                  " et on a lue: " + mot,
                  tag(4));
  // 6. the objective derivative
  auto derivee = [&]() {
    // Counting comes before the early return, so seule_deviatorique is noticed on a record that
    // holds no type_derivee.
    compte_record();
    if (!Contient(entreePrinc, "type_derivee"))
      return;
    passe_options();
    if (!flot().good())
      return;
    // a word out of place before it is left to the check of the record
    const std::streampos pos = flot().tellg();
    // Contient says the keyword is on the record, not that it comes next. If another word comes
    // first it is given back and type_derivee keeps its value.
    flot() >> mot;
    if (mot != "type_derivee")
    {
      flot().clear();
      flot().seekg(pos);
      return;
    }
    int v = -1;
    flot() >> v;
    // The failure test is needed besides the range: a word that is not a number stores 0, which is
    // an accepted type. A value such as 2 does not stop the reading; it prints the message and
    // gives -1.
    if (flot().fail() || v < -1 || v > 1)
    {
      std::cout << "\n le type de derivee indique pour la loi de " << t.mot << ":  " << v
                << " n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1 -> Jauman)"
                << t.fin_msg_derivee;
      v = -1;
    }
    type_derivee = v;
    passe_options();
  };
  derivee();
  // 7 to 9. the multiplier curves of the strain rate and of the strain; quoi 1 for mu, 2 for
  // E (the second of a family read gives 3); incoherent, when not null, the message of a
  // factor that cannot go with the crystallinity
  auto facteur = [&](const char* cle, int& depend, int quoi, Courbe1D*& c, int n_tag, const char* incoherent) {
    if (!Contient(entreePrinc, cle))
      return;
    flot() >> mot;
    // The code adds up the factors of one family: mu alone gives 1, E alone 2, and E after mu
    // turns 1 into 3. This relies on the mu factor being asked for before the E factor, as the
    // calls below do.
    depend = (quoi == 2 && depend == 1) ? 3 : quoi;
    if (mot != cle)
      ErreurMaxwell(entreePrinc, loi_de + cle + "  ", tag(n_tag));
    // Concerns the factors of the viscosity, which is already given by the crystallinity model;
    // the factors of E pass null and stay allowed with it.
    if (incoherent != nullptr && depend_cristalinite)
      ErreurMaxwell(entreePrinc, incoherent, tag(10));
    Lecture_courbe_cle(entreePrinc, lesCourbes1D, c);
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, std::string("la courbe de ") + cle);
    // Each factor closes its record, so the next call looks on a fresh one. The factors must
    // therefore appear in the order of the calls; an earlier one found later in the block would
    // not be read.
    entreePrinc->NouvelleDonnee();
  };
  // the factors end the record where the data end, or open the records after it (the first of
  // which may hold type_derivee before them)
  auto facteur_ici = [&]() {
    // Tells whether the current record must be kept, because a factor still has to be read from
    // it.
    for (const char* cle : {"fac_mu_cissionD=", "fac_E_cissionD=", "fac_mu_Mises_Eps=", "fac_E_Mises_Eps="})
      if (Contient(entreePrinc, cle))
        return true;
    return false;
  };
  // Used below to tell whether the current record is already the one after the data when no factor
  // has been read.
  bool donnees_passees = false;  // the record where the data end is left behind
  if (!facteur_ici() && !Contient(entreePrinc, t.fin))
  {
    donnees_passees = true;
    // The record has to be counted before NouvelleDonnee replaces it, otherwise a
    // seule_deviatorique at its end would be missed.
    compte_record();
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"seule_deviatorique"}, {"type_derivee"}, apres_donnees());
    entreePrinc->NouvelleDonnee();
    // A type_derivee may open the record after the data. If it stands there with neither a factor
    // nor the end keyword, that record is left in turn.
    if (Contient(entreePrinc, "type_derivee"))
    {
      derivee();
      if (!facteur_ici() && !Contient(entreePrinc, t.fin))
      {
        compte_record();
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"seule_deviatorique"}, {}, "type_derivee et sa valeur");
        entreePrinc->NouvelleDonnee();
      }
    }
  }
  // Reset just before the two calls of the family, since facteur builds on the value already
  // there: a 1 left by an earlier reading would turn a lone E factor into 3.
  depend_de_D = 0;
  facteur("fac_mu_cissionD=", depend_de_D, 1, fac_mu_cissionD, 8,
          "\n **** utilisation d'une viscosite non lineaire (fac_mu_cissionD= ) qui est "
          " incoherente avec l'utilisation de la cristalinite, il faut utiliser l'un ou l'autre !!! ");
  facteur("fac_E_cissionD=", depend_de_D, 2, fac_E_cissionD, 8, nullptr);
  depend_de_Eps = 0;
  facteur("fac_mu_Mises_Eps=", depend_de_Eps, 1, fac_mu_Mises_Eps, 9,
          "\n **** utilisation d'une viscosite non lineaire (fac_mu_Mises_Eps= ) qui est "
          " incoherente avec l'utilisation de la cristalinite, il faut utiliser l'un ou l'autre !!! ");
  facteur("fac_E_Mises_Eps=", depend_de_Eps, 2, fac_E_Mises_Eps, 10, nullptr);
  // 10, 11. the option and the closing record, which may hold type_derivee too
  derivee();
  // without a factor, the record after the data is the closing one, or one holding
  // seule_deviatorique before it
  const bool sans_facteur = donnees_passees && depend_de_D == 0 && depend_de_Eps == 0;
  // Goes one record further to find the end keyword. After a factor this is allowed in general;
  // without one, the record after the data has already been reached, so it is passed only if it
  // holds seule_deviatorique. Otherwise the test below reports the missing keyword on this very
  // record.
  if (!Contient(entreePrinc, t.fin) && (!sans_facteur || Contient(entreePrinc, "seule_deviatorique")))
  {
    // the record where the data end holds at most the keywords looked for on it
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"seule_deviatorique"}, {"type_derivee"});
    entreePrinc->NouvelleDonnee();
    // the closing record may still hold them
    derivee();
  }
  // without its end keyword the block would swallow the record that follows it
  if (!Contient(entreePrinc, t.fin))
  {
    // Takes the first word from the text of the record and not from the stream, which may already
    // stand further on, so that the message names the start of the unexpected line.
    std::istringstream record(entreePrinc->ligne_filtree);
    std::string premier;
    record >> premier;
    ErreurMaxwell(entreePrinc,
                  std::string("\n erreur en lecture de la loi ") + Nom_comport() + ", on attendait le mot cle " +
                      t.fin + " qui termine les donnees de la loi et on a lu " + premier + " ",
                  std::string("**erreur fin ") + t.classe + "::LectureDonneesParticulieres (...**");
  }
  // 12. the display level on the closing record
  if (t.affichage_propre && Contient(entreePrinc, "permet_affichage_"))
  {
    // before the keyword, only what the closing record may hold
    while (flot() >> mot && mot != "permet_affichage_")
    {
      // Reading word by word brings the stream just after permet_affichage_, where
      // Lecture_permet_affichage goes on. The words passed on the way are those already handled.
      if (mot == t.fin || mot == "seule_deviatorique")
        continue;
      if (mot == "type_derivee")
      {
        // The value was already taken by derivee, so here it is just skipped. Without a number
        // after the keyword, the keyword itself is reported.
        double v;
        if (flot() >> v)
          continue;
        VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), "type_derivee", apres_donnees());
      }
      VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), mot, apres_donnees());
    }
    Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {t.fin, "seule_deviatorique"}, {"type_derivee"},
                              apres_donnees());
  // 13. the common tail
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ printing

void Maxwell_commun::Affiche() const
{
  const Textes& t = Txt();
  std::cout << t.titre;
  if (E_temperature != nullptr)
    std::cout << " module d'young thermo dependant "
              << " courbe E=f(T): " << E_temperature->NomCourbe() << " ";
  else
    std::cout << " module d'young  E = " << E;
  std::cout << " nu= " << nu;
  if (mu_temperature != nullptr)
    std::cout << " viscosite deviatorique thermo dependante "
              << " courbe mu=f(T): " << mu_temperature->NomCourbe() << " ";
  else
    std::cout << " viscosite deviatorique mu= " << mu;
  if (mu_p_temperature != nullptr)
    std::cout << " viscosite spherique thermo dependante "
              << " courbe mu_p=f(T): " << mu_p_temperature->NomCourbe() << " ";
  else
    std::cout << " viscosite spherique mu_p= " << mu_p;
  // The texts are stored in the order 0, 1, -1, because -1 cannot serve as an index: the default
  // derivative uses the third one.
  switch (type_derivee)
  {
    case 0: std::cout << t.derivee[0]; break;
    case 1: std::cout << t.derivee[1]; break;
    case -1: std::cout << t.derivee[2]; break;
    default: break;
  }
  const char* coef_mu = " coef multiplicatif de la viscosite (pour une evolution non lineaire) ";
  const char* coef_E = " coef multiplicatif du module d'young (pour une evolution non lineaire) ";
  if (fac_mu_cissionD != nullptr)
    std::cout << coef_mu << " courbe fac_mu_cissionD=f(D_barre:D_barre): " << fac_mu_cissionD->NomCourbe();
  if (fac_E_cissionD != nullptr)
    std::cout << coef_E << " courbe fac_E_cissionD=f(D_barre:D_barre): " << fac_E_cissionD->NomCourbe();
  if (fac_mu_Mises_Eps != nullptr)
    std::cout << coef_mu << " courbe fac_mu_Mises_Eps=f(sqrt(2/3*Eps_barre:Eps_barre)): "
              << fac_mu_Mises_Eps->NomCourbe();
  if (fac_E_Mises_Eps != nullptr)
    std::cout << coef_E << " courbe fac_E_Mises_Eps=f(sqrt(2/3*Eps_barre:Eps_barre)): "
              << fac_E_Mises_Eps->NomCourbe();
  std::cout << " seule_deviatorique= " << seule_deviatorique;
  if (depend_cristalinite)
  {
    std::cout << "\n dependance a la cristalinite: parametres de la dependance= ";
    for (int i = 0; i < 8; ++i)
      std::cout << noms_crista_maxwell[i] << crista[i] << " ";
    // The second number printed here without a label is crista_aux_noeuds.
    std::cout << " volumique_visqueux= " << volumique_visqueux << " " << crista_aux_noeuds;
  }
  if (t.affichage_propre)
  {
    std::cout << " niveau_affichage_local: ";
    Affiche_niveau_affichage();
  }
  std::cout << "\n";
  Affiche_don_classe_abstraite();
}

// Writes a sample of the data to the command file. It changes the object: unset parameters receive
// example values, the factors are dropped and the crystallinity constants replaced.
void Maxwell_commun::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  const Textes& t = Txt();
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // A parameter that still carries its mark gets an example value; one already given is shown as
  // it is.
  if (E == non_defini)
    E = 110000.;
  if (nu == nu_non_defini)
    nu = 0.3;
  if (mu == non_defini)
    mu = 0.15;
  if (mu_p == non_defini)
    mu_p = 0.15;
  // the help shows named curves only
  LibereMaxwell(fac_mu_cissionD);
  LibereMaxwell(fac_E_cissionD);
  LibereMaxwell(fac_mu_Mises_Eps);
  LibereMaxwell(fac_E_Mises_Eps);
  // Has to go with the release of the four curves: a code left at 1 with a null pointer would make
  // Module_young_equivalent or the restart writing use a missing curve.
  depend_de_D = depend_de_Eps = 0;
  const double exemple[8] = {0.3452, 11280., 2.78e14, -15., 1.4e-7, 29.94, 51.6, 2171.};
  for (int i = 0; i < 8; ++i)
    crista[i] = exemple[i];
  volumique_visqueux = false;
  // With no command file open nothing is written, but the example values are already in place.
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  // Kept to be put back at the end, as the stream goes on being used by the common part and by the
  // caller.
  const std::streamsize ancienne = sort.precision(8);
  sort << t.titre_aide << " ................................."
       << "\n# | module d'Young | coeff de Poisson | viscosite sur Dbarre mu (obligatoire) puis sur trace(D) mu_p"
          " (optionnelle) | type de derivee objective | fonction multiplicative f(D) ou f(eps) |"
       << "\n#  le mot cle seule_deviatorique peut terminer les donnees "
       << "\n    E= " << E << " nu= " << nu << "    mu=   " << mu << "    mu_p=   " << mu_p << " type_derivee  "
       << type_derivee << " fac_mu_cissionD= "
       << "courbe_fac_mu_cissionD "
       << "\n                " << t.fin << "         " << std::endl;
  // The answers o, O and 0 stop at the short example; another answer adds the options as comment
  // lines starting with #.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n# type_derivee: -1 derivee de Jauman (par defaut), 0 derivee de Lie deux fois covariante (Rivlin),"
            " 1 deux fois contravariante (Oldroyd)"
         << "\n# thermodependance: "
         << "\n#   E=   E_thermo_dependant_   courbe1 "
         << "\n#   mu=   mu_thermo_dependant_   courbe2 "
         << "\n#   mu_p=   mu_p_thermo_dependant_   courbe2 "
         << "\n# IMPORTANT: a chaque fois qu'il y a une thermodependence, il faut passer une ligne apres la description"
         << "\n# viscosite non lineaire: mu = mu(T) * fac_mu_cissionD(sqrt(D_barre:D_barre)), de meme pour mu_p,"
            " E = E(T) * fac_E_cissionD "
         << "\n#   fac_mu_Mises_Eps= et fac_E_Mises_Eps= : facteurs fonction de sqrt(2/3*Eps_barre:Eps_barre) "
         << "\n#   chaque courbe multiplicative termine sa ligne, dans l'ordre fac_mu_cissionD= fac_E_cissionD="
            " fac_mu_Mises_Eps= fac_E_Mises_Eps= "
         << "\n# dependance a la cristalinite: "
         << "\n#   E= " << E << " nu= " << nu << " depend_cristalinite_ "
         << "\n#   nc= " << crista[0] << " tauStar= " << crista[1] << " D1= " << crista[2] << " D2= " << crista[3]
         << "\n#   D3= " << crista[4] << " A1= " << crista[5] << " At2= " << crista[6] << " C1= " << crista[7]
         << " volumique_visqueux_ # crista_aux_noeuds_ "
         << "\n#   type_derivee -1 seule_deviatorique "
         << "\n# remarques: par defaut seule la partie deviatorique est visqueuse avec la cristalinite; "
         << "\n#   mu=, mu_p= et les facteurs de la viscosite ne sont pas permis avec la cristalinite; "
         << "\n#   volumique_visqueux_ apres C1 ajoute la viscosite volumique; "
         << "\n#   avec seule_deviatorique la viscosite volumique est ignoree; "
         << "\n#   la cristalinite vient du point (par exemple d'une loi de cristalinite de Hoffman) sauf avec"
            " crista_aux_noeuds_ ";
    if (t.affichage_propre)
      sort << "\n# permet_affichage_ suivi d'un niveau (0 a 10) sur la derniere ligne ";
    sort << "\n#   la derniere ligne doit contenir uniquement le mot cle:     " << t.fin << " " << std::endl;
  }
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// Starts from the result of the common check and goes through all the tests, so one run lists each
// missing parameter. A missing mu_p is not an error, as it is optional.
int Maxwell_commun::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  const std::string nom = Nom_comp(Id_comport());
  if (E == non_defini && E_temperature == nullptr)
  {
    std::cout << " \n le module d'young n'est pas defini pour  la loi " << nom << "\n";
    ret = 0;
  }
  if (nu == nu_non_defini)
  {
    std::cout << " \n le coefficient de poisson n'est pas d\u00e9fini pour  la loi " << nom << "\n";
    ret = 0;
  }
  // With the crystallinity the viscosity is computed by ViscositeCristaline, so no mu is asked
  // for.
  if (!depend_cristalinite && mu_temperature == nullptr && mu == non_defini)
  {
    std::cout << " \n la viscosite n'est pas defini pour  la loi " << nom << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Maxwell_commun::Ecrit_courbe(std::ostream& sort, const char* label, Courbe1D* c)
{
  // The label is a single word between blanks: the restart reading takes it with one extraction
  // and drops it. The leading blank also separates it from the flag 1 written just before.
  sort << " " << label << " ";
  LesCourbes1D::Ecriture_pour_base_info(sort, 1, c);
}

// Writes the record that Lecture_base_info_loi reads back by position. Labels are skipped there
// without being compared, apart from the first word, so a field added or moved here must be added
// or moved there too. The parameters are written when cas is 1; the common part is written in both
// cases.
void Maxwell_commun::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    const Textes& t = Txt();
    // Raises the number of digits so that the values survive the round trip through text; the
    // former precision comes back after the parameters.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    sort << " " << t.mot << " "
         << " type_derivee " << type_derivee << " seule_deviatorique= " << (seule_deviatorique ? 1 : 0) << " ";
    sort << "\n  module_d_young ";
    if (E_temperature != nullptr)
    {
      // A flag precedes each parameter: 1 then a label and a curve, or 0 then the value. A
      // constant E of 110000 gives "0 110000".
      sort << "1";
      Ecrit_courbe(sort, "fonction_E_temperature", E_temperature);
    }
    else
      sort << "0 " << E << " ";
    sort << " nu " << nu << " ";
    sort << "\n  viscosite_deviatoire ";
    if (mu_temperature != nullptr)
    {
      sort << "1";
      Ecrit_courbe(sort, "fonction_mu_temperature", mu_temperature);
    }
    else
      sort << "0 " << mu << " ";
    // Two flags follow each other here: whether mu_p was given, then whether it is a curve. A
    // given constant 0.15 is written "1 0 0.15".
    sort << "\n  viscosite_spherique " << (existe_mu_p ? 1 : 0) << " ";
    if (mu_p_temperature != nullptr)
    {
      sort << "1";
      Ecrit_courbe(sort, "fonction_mu_p_temperature", mu_p_temperature);
    }
    else
      sort << "0 " << mu_p << " ";
    // The code is written before the curves because the reading needs it to know how many follow:
    // 3 announces the mu curve and then the E curve.
    sort << "\n   depend_de_D " << depend_de_D << " ";
    if (depend_de_D == 1 || depend_de_D == 3)
      Ecrit_courbe(sort, "fonction_fac_mu_cissionD", fac_mu_cissionD);
    if (depend_de_D == 2 || depend_de_D == 3)
      Ecrit_courbe(sort, "fonction_fac_E_cissionD", fac_E_cissionD);
    sort << "\n   depend_de_Eps " << depend_de_Eps << " ";
    if (depend_de_Eps == 1 || depend_de_Eps == 3)
      Ecrit_courbe(sort, "fonction_fac_mu_Mises_Eps", fac_mu_Mises_Eps);
    if (depend_de_Eps == 2 || depend_de_Eps == 3)
      Ecrit_courbe(sort, "fonction_fac_E_Mises_Eps", fac_E_Mises_Eps);
    if (depend_cristalinite)
    {
      sort << "\n cristalinite  1 ";
      for (int i = 0; i < 8; ++i)
        sort << noms_crista_maxwell[i] << " " << crista[i] << " ";
      // One label covers both flags, which the reading expects as one word and two integers.
      sort << " volumique_visqueux= " << (volumique_visqueux ? 1 : 0) << " " << (crista_aux_noeuds ? 1 : 0) << " ";
    }
    else
      sort << "\n cristalinite  0 ";
    sort.precision(ancienne);
    if (t.affichage_propre)
      Affiche_niveau_affichage(sort, cas);
  }
  Ecriture_don_base_info(sort, cas);
}

void Maxwell_commun::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    const Textes& t = Txt();
    std::string mot;
    ent >> mot;
    // The first word must be that of this law: it catches a record belonging to another law before
    // its numbers are taken for parameters.
    KV_VERIF(mot == t.mot, "\n erreur en lecture de la loi : " << t.mot << ", on attendait le mot cle : " << t.mot << " "
                                                               << "\n " << t.classe << "::Lecture_base_info_loi(...");
    int flag = 0;
    ent >> mot >> type_derivee >> mot >> flag;
    seule_deviatorique = flag != 0;
    // a parameter: its curve after the flag 1, its value after 0
    auto parametre = [&](double& v, Courbe1D*& c) {
      int indic = 0;
      ent >> indic;
      if (indic == 1)
      {
        ent >> mot;
        c = lesCourbes1D.Lecture_pour_base_info(ent, cas, c);
      }
      else
      {
        ent >> v;
        // The curve must go when a value is read, since a curve left in place would take
        // precedence over that value.
        LibereMaxwell(c);
      }
    };
    auto courbe = [&](Courbe1D*& c) {
      ent >> mot;
      c = lesCourbes1D.Lecture_pour_base_info(ent, cas, c);
    };
    ent >> mot;
    parametre(E, E_temperature);
    ent >> mot >> nu;
    ent >> mot;
    parametre(mu, mu_temperature);
    ent >> mot >> flag;
    existe_mu_p = flag != 0;
    parametre(mu_p, mu_p_temperature);
    // The curves announced by the code are read, and the others are released, so pointers and code
    // agree again even if the object held factors before the restart.
    ent >> mot >> depend_de_D;
    if (depend_de_D == 1 || depend_de_D == 3)
      courbe(fac_mu_cissionD);
    else
      LibereMaxwell(fac_mu_cissionD);
    if (depend_de_D == 2 || depend_de_D == 3)
      courbe(fac_E_cissionD);
    else
      LibereMaxwell(fac_E_cissionD);
    ent >> mot >> depend_de_Eps;
    if (depend_de_Eps == 1 || depend_de_Eps == 3)
      courbe(fac_mu_Mises_Eps);
    else
      LibereMaxwell(fac_mu_Mises_Eps);
    if (depend_de_Eps == 2 || depend_de_Eps == 3)
      courbe(fac_E_Mises_Eps);
    else
      LibereMaxwell(fac_E_Mises_Eps);
    ent >> mot >> flag;
    depend_cristalinite = flag != 0;
    if (depend_cristalinite)
    {
      // The names are read to move forward and are not compared: the order of crista[] is what
      // counts.
      for (int i = 0; i < 8; ++i)
        ent >> mot >> crista[i];
      int v1 = 0, v2 = 0;
      ent >> mot >> v1 >> v2;
      volumique_visqueux = v1 != 0;
      crista_aux_noeuds = v2 != 0;
    }
    // A stream stays in failure once an extraction fails, so a single test here covers all the
    // reads above it.
    KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la loi " << t.mot << "\n " << t.classe
                                                                          << "::Lecture_base_info_loi(...");
    // Not stored in the record but deduced from what was just read, by the same criteria as in the
    // input reading.
    thermo_dependant = E_temperature != nullptr || mu_temperature != nullptr || mu_p_temperature != nullptr ||
                       depend_cristalinite;
    if (t.affichage_propre)
      Lecture_permet_affichage(ent, cas, lesFonctionsnD);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ crystallinity

void Maxwell_commun::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne& lesPtMeca)
{
  // Needed when the crystallinity is taken from the nodes: each node must carry PROP_CRISTA and
  // have it put in service, or the calculation stops with a message. The table is numbered from 1.
  // The common activation follows in all cases.
  if (depend_cristalinite && crista_aux_noeuds)
  {
    for (int i = 1; i <= tabnoeud.Taille(); ++i)
    {
      if (!tabnoeud(i)->Existe_ici(PROP_CRISTA))
        KV_ARRET("\n erreur: la grandeur " << Nom_ddl(PROP_CRISTA) << " n'existe pas "
                                           << " il n'est pas possible d'utiliser une loi de maxwell avec cette grandeur supposee"
                                           << " definie aux noeuds. Il manque sans doute des donnees !!! "
                                           << "\n " << Txt().classe << "::Activation_donnees(...");
      tabnoeud(i)->Met_en_service(PROP_CRISTA);
    }
  }
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

void Maxwell_commun::CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation& def, Enum_dure temps,
                                           const ThermoDonnee& dTP, const Met_abstraite::Impli*,
                                           const Met_abstraite::Expli_t_tdt*, const Met_abstraite::Umat_cont*,
                                           const List_io<Ddl_etendu>*, const List_io<const TypeQuelconque*>*)
{
  // Fetches the crystallinity rate of the point for ViscositeCristaline. It must run for each
  // point before the viscosity is used, as taux_crista keeps the value of the last point handled.
  if (!depend_cristalinite)
    return;
  // Two sources: interpolation of the nodal values at the instant temps, or the value attached to
  // the integration point, for instance by a crystallinity law.
  if (crista_aux_noeuds)
  {
    taux_crista = def.DonneeInterpoleeScalaire(PROP_CRISTA, temps);
    return;
  }
  // A null pointer means that no crystallinity was supplied at the point; the run stops rather
  // than go on with the rate of another point.
  const double* taux = dTP.TauxCrista();
  if (taux == nullptr)
    KV_ARRET("\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "
             << " il n'est pas possible de calculer la viscosite dependante de la cristalinite "
             << "\n " << Txt().classe << "::CalculGrandeurTravail(.... ");
  taux_crista = *taux;
}

// Viscosity for the pressure P and the shear rate gamma_point: a temperature-dependent value at
// zero rate, raised by the crystallinity, then lowered by the shear rate. It reads taux_crista and
// the current temperature from the object, so both must be set beforehand.
double Maxwell_commun::ViscositeCristaline(double P, double gamma_point) const
{
  const double nc = crista[0], tauStar = crista[1], D1 = crista[2], D2 = crista[3], D3 = crista[4];
  const double A1 = crista[5], At2 = crista[6], C1 = crista[7];
  const double T = temperature != nullptr ? *temperature : 0.;
  const double A2 = At2 + D3 * P;
  const double dT = T - (D2 + D3);
  const double eta0 = D1 * std::exp(-A1 * dT / (A2 + dT));
  // The hyperbolic tangent bounds the stiffening: the factor is 1 at a zero rate and cannot exceed
  // exp(20), about 4.9e8. With C1 = 2171 and a rate of 0.05, C1 times the square is 5.43, the
  // exponent becomes 5.30 and the factor about 200.
  const double eta_c = eta0 * std::exp(20. * std::tanh(C1 * taux_crista * taux_crista / 20.));
  // At zero shear rate the result is eta_c, for nc below 1. When gamma_point * eta_c equals
  // tauStar the denominator is 2 and the viscosity is halved, whatever nc is.
  return eta_c / (1. + std::pow(gamma_point * eta_c / tauStar, 1. - nc));
}

// ------------------------------------------------------------------ equivalent modulus

double Maxwell_commun::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul*)
{
  // With a purely deviatoric viscosity no equivalent modulus is offered and 0 is returned, before
  // the temperature or the parameters are touched.
  if (seule_deviatorique)
    return 0.;
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  // Without time variables dt is 0, and the formula at the end then reduces to the elastic modulus
  // for a non-zero viscosity.
  const double dt = vt != nullptr ? vt->IncreTempsCourant() : 0.;
  if (thermo_dependant)
  {
    // The temperature is stored in the member of the requested instant, and the pointer is aimed
    // at that member and not at a local variable, so it remains valid after the return. This must
    // come before the curves and ViscositeCristaline, which read the temperature through it.
    double& T = temps == TEMPS_0 ? temperature_0 : (temps == TEMPS_t ? temperature_t : temperature_tdt);
    T = def.DonneeInterpoleeScalaire(TEMP, temps);
    temperature = &T;
  }
  // The multipliers are taken at zero strain rate and zero strain, as the modulus is asked for
  // without a current rate. The factors of the two families multiply each other, and a missing one
  // counts as 1.
  double fE = 1., fmu = 1.;
  if (depend_de_D == 1 || depend_de_D == 3)
    fmu = fac_mu_cissionD->Valeur(0.);
  if (depend_de_D == 2 || depend_de_D == 3)
    fE = fac_E_cissionD->Valeur(0.);
  if (depend_de_Eps == 1 || depend_de_Eps == 3)
    fmu *= fac_mu_Mises_Eps->Valeur(0.);
  if (depend_de_Eps == 2 || depend_de_Eps == 3)
    fE *= fac_E_Mises_Eps->Valeur(0.);
  // The member itself takes the value of the curve at this temperature; with no curve it is
  // assigned its own value. The multipliers are kept out of the members and applied to local
  // copies below, otherwise they would pile up from call to call.
  E = ValeurMaxwell(E_temperature, E, temperature);
  if (depend_cristalinite)
    mu = mu_p = ViscositeCristaline(0., 0.);
  else
  {
    // Same refresh for the viscosities when they come from values or curves; the crystallinity
    // branch computes both from its model at zero pressure and zero shear rate.
    mu = ValeurMaxwell(mu_temperature, mu, temperature);
    mu_p = ValeurMaxwell(mu_p_temperature, mu_p, temperature);
  }
  // Spring and dashpot in series over one step: E mu / (E dt + mu). It tends to E for a short step
  // and to mu / dt for a long one. With E = 110000, mu = 0.15 and dt = 1e-6, E dt is 0.11 and the
  // result is 16500 / 0.26, about 63460.
  const double Ee = E * fE, mue = mu * fmu;
  return Ee * mue / (Ee * dt + mue);
}
