/*
 * Computes a bar stress as E f(|eps|) eps, where the curve f multiplies a Young's modulus and eps
 * is the mixed strain. E and nu are constants or functions nD; in the second case Parametres
 * overwrites the members at the point, so they hold the values of the last point computed. Both
 * stress routes form eps, call Parametres, then derive stress, moduli and energy from what it
 * left. Parametres also stores the secant modulus and nu in the point's record, which the
 * equivalent moduli read back.
 */
#include "laws/elastic/Iso_elas_expo1D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

const char* const lieu_lecture = "\n Iso_elas_expo1D::LectureDonneesParticulieres  (UtilLecture * entreePrinc) ";
const char* const lieu_reprise = "\n Iso_elas_expo1D::Lecture_base_info_loi(...";

// Does not return, so the callers need no branch after it. The exception leaves the law partly
// filled, with the data read before the error.
[[noreturn]] void Erreur_lecture(UtilLecture* entreePrinc, const std::string& texte, const std::string& tag)
{
  std::cout << texte;
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Deletes a function defined in place (named "_") and forgets it.
void Oublie(Fonction_nD*& f)
{
  // The name "_" marks a function the law owns; one with another name is shared and must outlive
  // this law, so it is only forgotten.
  if (f != nullptr && f->NomFonction() == "_")
    delete f;
  // Null is also the sign that the coefficient is a constant, which the printing, Parametres and
  // the initial moduli test.
  f = nullptr;
}

// Gives back the tensor temporaries on every exit of a computation.
struct LiberationExpo1D
{
  ~LiberationExpo1D() { LibereTenseur(); }
};

}  // namespace

// ------------------------------------------------------------------ construction

Iso_elas_expo1D::Iso_elas_expo1D() : Loi_iso_elas_commun(ISO_ELAS_ESPO1D, CAT_MECANIQUE, 1)
{
  // Creates the slot that Parametres fills through front(); on an empty list that access would be
  // undefined.
  li_save_en_cours.push_back(nullptr);
}

Iso_elas_expo1D::Iso_elas_expo1D(const Iso_elas_expo1D& a) : Loi_iso_elas_commun(a), f_coefficient(a.f_coefficient)
{
  // The copy needs a slot as well, since Parametres writes into the list of the object that
  // computes.
  li_save_en_cours.push_back(nullptr);
}

Loi_iso_elas_commun::SaveResul_iso_elas* Iso_elas_expo1D::Nouveau_SaveResul() const
{
  SaveResul_iso_elas* s = new SaveResul_iso_elas();
  // Zeros mean that nothing has been computed yet: a modulus asked at t or t+dt from such a record
  // is 0.
  s->E = s->E_t = s->nu = s->nu_t = 0.;
  return s;
}

// ------------------------------------------------------------------ reading, printing

void Iso_elas_expo1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  const std::string methode = "Iso_elas_expo1D::LectureDonneesParticulieres(...";
  // a block read again replaces what a first reading left
  Oublie(E_nD);
  // Both pointers are cleared before any test, otherwise a block now giving constants would still
  // be computed with the old functions.
  Oublie(nu_nD);
  if (!contient("E="))
    Erreur_lecture(entreePrinc,
                   std::string("\n erreur en lecture du module d'young  on attendait la chaine : E= ") + lieu_lecture +
                       "\n",
                   "   ");
  std::string mot;
  if (contient("E_fonction_nD:"))
    E_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, "E=", "E_fonction_nD:", "\n**erreur03** \n");
  else
  {
    *entreePrinc->flot_donnee >> mot >> E;
    // Keyword and value must be separated by a blank: "E= 210000" passes, "E=210000" arrives whole
    // in mot and is refused. A value that is not a number sets fail().
    if (mot != "E=" || entreePrinc->flot_donnee->fail())
      Erreur_lecture(entreePrinc, "\n erreur en lecture, on attendait le mot cle E=  et on a lue  " + mot,
                     "\n**erreur04** \n" + methode);
    // A constant can be checked at once, whereas a function nD has a value only when evaluated at
    // a point.
    Verif_E_lu(entreePrinc, Id_comport(), E);
  }
  // The two coefficients are independent: one may be a constant and the other a function. The
  // search uses the record that is current after E.
  if (contient("nu_fonction_nD:"))
    nu_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, "nu=", "nu_fonction_nD:", "\n**erreur05** \n");
  else
  {
    // An extraction from an exhausted record leaves the string untouched; without this the message
    // would show the E= read before.
    mot.clear();
    *entreePrinc->flot_donnee >> mot >> nu;
    if (mot != "nu=" || entreePrinc->flot_donnee->fail())
      Erreur_lecture(entreePrinc, "\n erreur en lecture, on attendait le mot cle nu=  et on a lue  " + mot,
                     "\n**erreur04** \n" + methode);
    // the record of the coefficients ends with nu
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
  }
  // The curve stands on a record of its own, so the pass must come before the search for
  // f_coefficient.
  entreePrinc->NouvelleDonnee();
  if (!contient("f_coefficient"))
    Erreur_lecture(entreePrinc,
                   std::string("\n erreur en lecture de la courbe de coefficient multiplicatif "
                               " on devait avoir la presence de la chaine : f_coefficient") +
                       lieu_lecture + "\n",
                   "   ");
  *entreePrinc->flot_donnee >> mot;
  // The keyword has just been consumed, which leaves the stream at the curve's name or kind.
  f_coefficient.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  // the curve's name, or the last record of a curve defined in place, ends its record
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de f_coefficient");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Iso_elas_expo1D::Affiche() const
{
  std::cout << " \n loi de comportement isoelastique non lineaire 1D ";
  if (E_nD != nullptr)
  {
    std::cout << "E_fonction_nD:" << " ";
    // A function defined in place has no name to refer to, so its whole definition is printed; a
    // shared one is given by name.
    if (E_nD->NomFonction() == "_")
      E_nD->Affiche(0);
    else
      std::cout << E_nD->NomFonction();
  }
  else
    std::cout << " E= " << E;
  if (nu_nD != nullptr)
  {
    std::cout << ", nu_fonction_nD:" << " ";
    if (nu_nD->NomFonction() == "_")
      nu_nD->Affiche(0);
    else
      std::cout << nu_nD->NomFonction();
  }
  else
    std::cout << " nu= " << nu;
  // The curve may still be missing when the law is printed, and the line is then left out.
  if (f_coefficient)
  {
    std::cout << " \n fonction multiplicative ";
    f_coefficient->Affiche();
  }
  Affiche_don_classe_abstraite();
}

void Iso_elas_expo1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  // Set for the sample values and restored before the base writes its part.
  const std::streamsize ancienne = sort.precision(6);
  sort << "\n# --------------------------------------------------------------------"
       << "\n# |.......  loi de comportement isoelastique non lineaire 1D ........|"
       << "\n# |      module d'young :   coefficient de poisson                   |"
       << "\n# --------------------------------------------------------------------"
       << "\n E= " << E << " nu= " << nu;
  // These lines are written as comments of the command file, so they do not take effect unless the
  // user uncomments them.
  if (rep != "o" && rep != "O" && rep != "0")
    sort << "\n#   .................. dependance a une fonction nD ......................"
         << "\n#  Le module d'Young et le coefficient de Poisson peuvent au choix dependre d'une fonction nD.  "
         << "\n#  Exemple pour E : "
         << "\n#  E= E_fonction_nD: fonction_1 "
         << "\n#  "
         << "\n#  Exemple pour nu : "
         << "\n#  nu= nu_fonction_nD: fonction_2 "
         << "\n#  "
         << "\n#  La declaration des fonctions suit la meme logique que pour les courbes 1D "
         << "\n#  "
         << "\n#    .. definition de la courbe multiplicative .. "
         << "\n#       f_coefficient   courbe1    # exemple d'une courbe qui existe déjà"
         << "\n#           exemple d'une courbe defini a la suite "
         << "\n#   f_coefficient COURBEPOLYLINEAIRE_1_D"
         << "\n#         Debut_des_coordonnees_des_points"
         << "\n#                 Coordonnee dim= 2 0. 1. "
         << "\n#                 Coordonnee dim= 2 1. 2. "
         << "\n#         Fin_des_coordonnees_des_points  "
         << "\n#   .. fin de la definition de la courbe multiplicative..  ";
  sort << std::endl;
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Iso_elas_expo1D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // The checks do not stop at the first failure: base, coefficients and curve are each examined,
  // so one call lists what is missing.
  if (TestComplet_E_nu() == 0)
    ret = 0;
  if (!f_coefficient)
  {
    std::cout << " \n la fonction de coefficient multiplicatif n'est pas défini pour  la loi "
              << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Iso_elas_expo1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The colon belongs to the word: the reading extracts it as one token and compares it exactly.
    sort << "\nISO_ELAS_ESPO1D:";
    // Comes between the law's label and fonction_multiplicative; Lecture_base_info_loi calls
    // Lecture_E_nu at the same place, and the order must stay the same on both sides.
    Ecriture_E_nu(sort);
    sort << " \n fonction_multiplicative ";
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, f_coefficient.get());
  }
  Ecriture_don_base_info(sort, cas);
}

void Iso_elas_expo1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                            LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    // A wrong first word means the stream is not positioned on this law, so the reading stops
    // before changing any coefficient.
    KV_VERIF(!ent.fail() && mot == "ISO_ELAS_ESPO1D:",
             "\n erreur en lecture de la loi, on attendait ISO_ELAS_ESPO1D: et on a lue " << mot << lieu_reprise);
    Lecture_E_nu(ent, cas, lesCourbes1D, lesFonctionsnD);
    ent >> mot;
    KV_VERIF(!ent.fail() && mot == "fonction_multiplicative",
             "\n erreur en lecture de la fonction epsilon, on attendait fonction_multiplicative et on a lue "
                 << mot << lieu_reprise);
    // The curve held so far is passed to the reading, then the returned one is installed.
    f_coefficient.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, f_coefficient.Relache()));
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ equivalent moduli

double Iso_elas_expo1D::E_initial() const
{
  // Serves where no point is available: the function is evaluated by Valeur_defaut_nD instead of
  // with the quantities of a point, and the member E is left as it is.
  return E_nD != nullptr ? Valeur_defaut_nD(*E_nD, "\nErreur : la fonction nD relative au module d'Young ",
                                            "Module_compressibilite_equivalent")
                         : E;
}

double Iso_elas_expo1D::Nu_initial() const
{
  return nu_nD != nullptr ? Valeur_defaut_nD(*nu_nD, "\nErreur : la fonction nD relative au coefficient de Poisson ",
                                             "Module_compressibilite_equivalent")
                          : nu;
}

double Iso_elas_expo1D::Module_young_equivalent(Enum_dure temps, const Deformation&, SaveResul* s)
{
  // Gives null for a null pointer as well as for a record of another type; both cases lead to the
  // initial modulus.
  const SaveResul_iso_elas* rec = dynamic_cast<SaveResul_iso_elas*>(s);
  if (temps == TEMPS_t && rec != nullptr)
    return rec->E_t;
  // The stored value already includes the multiplier f, so it must not be multiplied by the curve
  // again.
  if (temps == TEMPS_tdt && rec != nullptr)
    return rec->E;
  // Another time with a record has no stored value, hence 0. Without a record, whatever the time,
  // the initial modulus is returned.
  if (temps != TEMPS_0 && rec != nullptr)
    return 0.;
  // at 0 (or without a record): the small-strain modulus
  const double f0 = f_coefficient->Valeur(0.);
  // Rejects NaN and both infinities before they spread into the modulus, and signals it as a
  // failure of the law's computation.
  if (!std::isfinite(f0))
  {
    std::cout << "\n -- Iso_elas_expo1D::Module_young_equivalent(.. ";
    Signature_pti_encours(std::cout);
    std::cout << "\n *** erreur: la fonction renvoie un nan ou infinie ! ";
    throw ErrNonConvergence_loiDeComportement();
  }
  // As f multiplies the strain, E f(0) is the secant sigma/eps at the limit of zero strain: E =
  // 200000 and f(0) = 1 give 200000.
  return E_initial() * f0;
}

// Picks E and nu from the same source, then returns E/(3(1 - 2 nu)): 210000 with 0.3 gives
// 210000/1.2 = 175000, and nu = 0.5 gives 0.
double Iso_elas_expo1D::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s)
{
  const SaveResul_iso_elas* rec = dynamic_cast<SaveResul_iso_elas*>(s);
  double E_eq = 0., nu_eq = 0.;
  if (temps == TEMPS_t && rec != nullptr)
  {
    E_eq = rec->E_t;
    nu_eq = rec->nu_t;
  }
  else if (temps == TEMPS_tdt && rec != nullptr)
  {
    E_eq = rec->E;
    nu_eq = rec->nu;
  }
  else if (temps == TEMPS_0 || rec == nullptr)
  {
    // Passing no record forces the initial modulus, which matches the initial nu taken next.
    E_eq = Module_young_equivalent(TEMPS_0, def, nullptr);
    nu_eq = Nu_initial();
  }
  else
    return 0.;
  // nu only feeds the moduli: an inadmissible one gives no modulus rather than an infinite one
  return (1. - 2. * nu_eq) > 0. ? E_eq / (3. * (1. - 2. * nu_eq)) : 0.;
}

double Iso_elas_expo1D::HsurH0(SaveResul*) const
{
  std::cout << "\n Iso_elas_expo1D::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
  return 0.;
}

// ------------------------------------------------------------------ computations

void Iso_elas_expo1D::Parametres(double x, double& c, double* cp, const Met_abstraite::Impli* impli,
                                 const Met_abstraite::Expli_t_tdt* expli, const char* ou)
{
  // Common exit for a numerical failure at a point: it prints the calling method, the point and
  // the cause, then throws instead of ending the program. The record is written last, so it keeps
  // its former values.
  auto erreur = [&](const char* texte) {
    std::cout << "\n -- " << ou;
    Signature_pti_encours(std::cout);
    std::cout << texte;
    throw ErrNonConvergence_loiDeComportement();
  };
  // A null cp means the explicit route, which needs no slope and asks the curve for its value
  // alone.
  if (cp != nullptr)
  {
    const Courbe1D::ValDer vd = f_coefficient->Valeur_Et_derivee(x);
    c = vd.valeur;
    *cp = vd.derivee;
  }
  else
    c = f_coefficient->Valeur(x);
  if (!std::isfinite(c))
    erreur("\n *** erreur: la fonction renvoie un nan ou infinie ! ");
  if (cp != nullptr && !std::isfinite(*cp))
    erreur("\n *** erreur: la fonction renvoie une derivee nan ou infinie ! ");
  // Must be done before the functions are evaluated, so that they get the record of the current
  // point and not that of the previous one.
  li_save_en_cours.front() = saveResul_en_cours;
  // Overwrites the member E for this point; the callers pass one of impli and expli and leave the
  // other null. The function is asked for one value, read at index 1.
  if (E_nD != nullptr)
    E = (*Loi_comp_Valeur_FnD_Evoluee(E_nD, 1, impli, expli, nullptr, nullptr, nullptr, &li_save_en_cours))(1);
  // The test below is written as a negation so that a NaN fails it too. Its bounds are where 1 +
  // nu and 1 - 2 nu vanish.
  if (nu_nD != nullptr)
    nu = (*Loi_comp_Valeur_FnD_Evoluee(nu_nD, 1, impli, expli, nullptr, nullptr, nullptr, &li_save_en_cours))(1);
  // nu only feeds the moduli, whose divisions it must not break
  if (!(nu > -1. && nu < 0.5))
    erreur("\n *** erreur: le coefficient de poisson est hors de ]-1, 0.5[ ");
  SaveResul_iso_elas* rec = dynamic_cast<SaveResul_iso_elas*>(saveResul_en_cours);
  if (rec != nullptr)
  {
    // Stores the secant modulus, not E alone: E = 1000 with f = 1.5 records 1500, the value
    // Module_young_equivalent returns at t+dt.
    rec->E = E * c;
    rec->nu = nu;
  }
}

// A null c leaves out the value of the curve, as the explicit route does. Values of E and nu are
// printed only when functions supply them, and the flush puts the trace out before a possible
// stop.
void Iso_elas_expo1D::Traces(const char* ou, double epsBB, double eps, double gHH, double x, const double* c,
                             double E_f, double sig, double sigHH, double K, double G, double ener) const
{
  std::cout << "\n -- " << ou;
  Signature_pti_encours(std::cout);
  std::cout << " epsBB(1,1)= " << epsBB << " epsBH(1,1)= " << eps << " gijHH(1,1)= " << gHH << " x= epsb= " << x;
  if (c != nullptr)
    std::cout << " fct(x) = " << *c;
  if (E_nD != nullptr)
    std::cout << " E fctnD= " << E;
  if (nu_nD != nullptr)
    std::cout << " nu fctnD= " << nu;
  std::cout << " E_finale = " << E_f << " sigBH(1,1)= " << sig << " sigHH(1,1)= " << sigHH
            << " module_compressibilite= " << K << " module cisaillement= " << G << " ener_elas= " << ener
            << std::flush;
}

void Iso_elas_expo1D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&,
                                     BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB&,
                                     TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                     TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                     double& module_compressibilite, double& module_cisaillement,
                                     const Met_abstraite::Expli_t_tdt& ex)
{
  LiberationExpo1D liberation;
  // The computation below reads and writes component (1,1) alone, so another dimension is refused.
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n" << " Iso_elas_expo1D::Calcul_SigmaHH\n");
  if (tab_ddl.NbDdl() != d_gijBB.Taille())
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << " Iso_elas_expo1D::Calcul_SigmaHH\n");
  const double g = gijHH_tdt(1, 1);
  // Raises one index by hand. With epsBB = 0.02 and g = 0.25, eps = 0.005; if E = 1000 and f = 2,
  // then sig = 10 and sigHH = 0.25 x 10 = 2.5.
  const double eps = epsBB_tdt(1, 1) * g;
  // The curve sees the absolute strain while the sign stays in the factor eps, so tension and
  // compression give opposite stresses of equal size.
  const double x = std::fabs(eps);
  double c = 0.;
  Parametres(x, c, nullptr, nullptr, &ex, "Iso_elas_expo1D::Calcul_DsigmaHH_tdt(.. ");
  // E and nu are valid for this point only after Parametres, so neither may be read earlier in the
  // method.
  const double E_f = E * c;
  const double sig = E_f * eps;
  sigHH_tdt.Coor(1, 1) = g * sig;
  // The denominator cannot vanish, because Parametres has refused nu outside ]-1, 0.5[.
  module_compressibilite = E_f / (3. * (1. - 2. * nu));
  module_cisaillement = 0.5 * E_f / (2. * (1. + nu));
  // Trapezoid of the stresses at t and t+dt over the strain increment, added to the elastic
  // energy; the two zeros leave the other energies at their values at t.
  energ = energ_t + EnergieMeca(0.5 * ((sigHH_tdt && delta_epsBB) + (sigHH_t && delta_epsBB)), 0., 0.);
  if (Permet_affichage() > 4)
    Traces("Iso_elas_expo1D::Calcul_SigmaHH(.. ", epsBB_tdt(1, 1), eps, g, x, nullptr, E_f, sig, sigHH_tdt(1, 1),
           module_compressibilite, module_cisaillement, energ.EnergieElastique());
}

void Iso_elas_expo1D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                          TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                          TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                          TenseurBB&, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                          Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                          TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                          const EnergieMeca& energ_t, double& module_compressibilite,
                                          double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  LiberationExpo1D liberation;
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n" << " Iso_elas_expo1D::Calcul_DsigmaHH_tdt\n");
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Iso_elas_expo1D::Calcul_SDsigmaHH_tdt\n");
  // Longer tables are accepted, shorter ones refused: the loop goes up to nbddl in all three.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Iso_elas_expo1D::Calcul_DsigmaHH_tdt\n");
  const double g = gijHH_tdt(1, 1);
  const double eps = epsBB_tdt(1, 1) * g;
  const double x = std::fabs(eps);
  // The slope enters the tangent because f itself varies with the strain. For E = 1000 and f(x) =
  // 1 + x at eps = 0.5: c = 1.5, cp = 1, tangent = 1000 (1.5 + 0.5) = 2000, while the secant E_f
  // is 1500.
  double c = 0., cp = 0.;
  Parametres(x, c, &cp, &ex, nullptr, "Iso_elas_expo1D::Calcul_DsigmaHH_tdt(.. ");
  const double E_f = E * c;
  const double sig = E_f * eps;
  sigHH_tdt.Coor(1, 1) = g * sig;
  // d(E f(|eps|) eps)/d eps = E (f + f' |eps|)
  const double tangent = E * (c + cp * x);
  for (int i = 1; i <= nbddl; ++i)
  {
    const double dG = (*d_gijHH_tdt(i))(1, 1);
    // Variation of eps = epsBB g: the metric varies with the degree of freedom as well as the
    // strain, and dropping the second term would make the tangent inconsistent with the stress.
    const double deps = (*d_epsBB(i))(1, 1) * g + epsBB_tdt(1, 1) * dG;
    // Variation of sigHH = g sig. Continuing with eps = 0.5, g = 1 and sig = 750: dG = 0.01 and no
    // variation of epsBB give deps = 0.005, hence 7.5 + 2000 x 0.005 = 17.5.
    d_sigHH(i)->Coor(1, 1) = dG * sig + tangent * g * deps;
  }
  // Uses the secant modulus as the explicit route does, so both routes report the same value for
  // the same strain.
  module_compressibilite = E_f / (3. * (1. - 2. * nu));
  module_cisaillement = 0.5 * E_f / (2. * (1. + nu));
  energ = energ_t + EnergieMeca(0.5 * ((sigHH_tdt && delta_epsBB) + (sigHH_t && delta_epsBB)), 0., 0.);
  if (Permet_affichage() > 4)
    Traces("Iso_elas_expo1D::Calcul_DsigmaHH_tdt(.. ", epsBB_tdt(1, 1), eps, g, x, &c, E_f, sig, sigHH_tdt(1, 1),
           module_compressibilite, module_cisaillement, energ.EnergieElastique());
}
