#include "laws/elastic/Loi_iso_elas3D.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "points/EnergieMeca.h"
#include "containers/Double2.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/TangenteIsotrope.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation (a function nD may
// throw half-way).
class LiberationTenseurs
{
 public:
  explicit LiberationTenseurs(bool quatre) : quatre_(quatre) {}
  ~LiberationTenseurs()
  {
    // most computations leave none: the chains are looked at first
    if (LesMaillonsBB::NbMaillon() != 0 || LesMaillonsHH::NbMaillon() != 0 || LesMaillonsBH::NbMaillon() != 0 ||
        LesMaillonsHB::NbMaillon() != 0)
      LibereTenseur();
    if (quatre_)
      LibereTenseurQ();
  }
  LiberationTenseurs(const LiberationTenseurs&) = delete;
  LiberationTenseurs& operator=(const LiberationTenseurs&) = delete;

 private:
  bool quatre_;
};

// res = a Id + b A, in mixed components (row-major storage).
void Combine(Tenseur3BH& res, double a, double b, const Tenseur3BH& A)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) res.t[3 * i + j] = b * A.t[3 * i + j] + (i == j ? a : 0.);
}

// Row i of the product A B, A given by the components a0, a1, a2 of its row, B by its
// rows (b01[k], b2[k]) with b01 the first two columns: columns 1-2 in r01, 3 in r2.
inline void Ligne_produit3D(double a0, double a1, double a2, const Double2* b01, const double* b2,
                            Double2& r01, double& r2)
{
  r01 = (Repete2(a0) * b01[0] + Repete2(a1) * b01[1]) + Repete2(a2) * b01[2];
  r2 = (a0 * b2[0] + a1 * b2[1]) + a2 * b2[2];
}

// The stress of the law on stored components (symmetric 3D storage for eps, g and sig):
// A = eps g (mixed, eps_ac g^cb), S = a Id + b A with a, b those of the case (0 complete,
// 1 deviatoric, 2 spherical), sig^ab = g^ac S_c^b on the six stored components only (g S
// is symmetric), and the return value sig : eps.
double Contrainte3D(const double* e, const double* g, int cas, double lambda, double deux_mu, double K,
                    double* sigHH)
{
  // rows of g (symmetric storage 11 22 33 12 23 13)
  const Double2 g01[3] = {{g[0], g[3]}, {g[3], g[1]}, {g[5], g[4]}};
  const double g2[3] = {g[5], g[4], g[2]};
  // A = eps g, by rows of eps
  Double2 c01[3];
  double c2[3];
  Ligne_produit3D(e[0], e[3], e[5], g01, g2, c01[0], c2[0]);
  Ligne_produit3D(e[3], e[1], e[4], g01, g2, c01[1], c2[1]);
  Ligne_produit3D(e[5], e[4], e[2], g01, g2, c01[2], c2[2]);
  const double Ieps = (c01[0][0] + c01[1][1]) + c2[2];
  double a = 0., b = 0.;
  switch (cas)
  {
    case 0: a = lambda * Ieps; b = deux_mu; break;
    case 1: a = -deux_mu * Ieps / 3.; b = deux_mu; break;
    default: a = K * Ieps; b = 0.; break;
  }
  // S = b A + a Id
  const Double2 bb = Repete2(b);
  const Double2 s01[3] = {bb * c01[0] + Double2{a, 0.}, bb * c01[1] + Double2{0., a}, bb * c01[2]};
  const double s2[3] = {b * c2[0], b * c2[1], b * c2[2] + a};
  // rows 1 and 2 of g S (the first lane of row 2 is not needed), column 3 of row 3
  Double2 m0, m1;
  double m02, m12;
  Ligne_produit3D(g[0], g[3], g[5], s01, s2, m0, m02);
  Ligne_produit3D(g[3], g[1], g[4], s01, s2, m1, m12);
  sigHH[0] = m0[0];
  sigHH[1] = m1[1];
  sigHH[2] = (g[5] * s2[0] + g[4] * s2[1]) + g[2] * s2[2];
  sigHH[3] = m0[1];
  sigHH[4] = m12;
  sigHH[5] = m02;
  return Contraction_sym3(sigHH, e);
}

// Stress variations of the 3D law on stored components, per degree of freedom i:
//   d eps_a^b = eps_ac dg^cb + d eps_ac g^cb,  d sig_a^b = a_tr tr(d eps_.^.) delta_a^b + b d eps_a^b
//   with a_tr, b the weights of the case, and
//   d sig^ab = dg^ac sig_c^b + g^ac d sig_c^b  (each product symmetrised, as stored).
// The operations and their order are those of the tensor forms, so the results are the
// same to the last bit; only the dispatch, the checks and the temporaries are gone.
// g, eps: symmetric storage; sig: mixed storage (9, row-major). poids_tr, poids_eps: the
// weights of the case (lambda, 2 mu / -2 mu / 3, 2 mu / K, 0).
class VariationsContrainte3D
{
 public:
  VariationsContrainte3D(const double* gHH, const double* epsBB, const double* sigBH, int cas, double lambda,
                         double deux_mu, double K)
    : cas_(cas), lambda_(lambda), deux_mu_(deux_mu), K_(K)
  {
    TenseurOutils::LireSym(3, gHH, g_);
    TenseurOutils::LireSym(3, epsBB, e_);
    for (int k = 0; k < 9; ++k) s_[k] = sigBH[k];
  }
  // dsigHH (symmetric storage) from dgHH (symmetric) and depsBB (symmetric).
  void Variation(const double* dgHH, const double* depsBB, double* dsigHH) const
  {
    double dg[9], de[9], trav[9], deps[9], ds[9], p1[9], p2[9];
    TenseurOutils::LireSym(3, dgHH, dg);
    TenseurOutils::LireSym(3, depsBB, de);
    Produit3(e_, dg, trav);
    Produit3(de, g_, deps);
    for (int k = 0; k < 9; ++k) deps[k] += trav[k];
    const double dIeps = (deps[0] + deps[4]) + deps[8];
    double a = 0., b = 0.;
    switch (cas_)
    {
      case 0: a = lambda_ * dIeps; b = deux_mu_; break;
      case 1: a = -deux_mu_ * dIeps / 3.; b = deux_mu_; break;
      default: a = K_ * dIeps; b = 0.; break;
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) ds[3 * i + j] = b * deps[3 * i + j] + (i == j ? a : 0.);
    Produit3(dg, s_, p1);
    Produit3(g_, ds, p2);
    double t1[6], t2[6];
    Symetrise(p1, t1);
    Symetrise(p2, t2);
    for (int k = 0; k < 6; ++k) dsigHH[k] = t1[k] + t2[k];
  }

 private:
  static void Produit3(const double* a, const double* b, double* c)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        double x = 0.;
        for (int k = 0; k < 3; ++k) x += a[3 * i + k] * b[3 * k + j];
        c[3 * i + j] = x;
      }
  }
  // Symmetric storage of m: the mean of each off-diagonal pair.
  static void Symetrise(const double* m, double* t)
  {
    t[0] = m[0]; t[1] = m[4]; t[2] = m[8];
    t[3] = (m[3] + m[1]) * 0.5;
    t[4] = (m[7] + m[5]) * 0.5;
    t[5] = (m[6] + m[2]) * 0.5;
  }
  const int cas_;
  const double lambda_, deux_mu_, K_;
  double g_[9], e_[9], s_[9];
};

}  // namespace

// ------------------------------------------------------------------ construction

Loi_iso_elas3D::Loi_iso_elas3D() : Loi_iso_elas_commun(ISOELAS, CAT_MECANIQUE, 3) {}

Loi_iso_elas3D::Loi_iso_elas3D(const double& E_, const double& nu_)
    : Loi_iso_elas_commun(ISOELAS, CAT_THERMO_MECANIQUE, 3)
{
  E = E_;
  nu = nu_;
}

Loi_iso_elas3D::Loi_iso_elas3D(const Loi_iso_elas3D& a) : Loi_iso_elas_commun(a), cas_calcul(a.cas_calcul) {}

// ------------------------------------------------------------------ reading, printing

void Loi_iso_elas3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  Lecture_E_nu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  cas_calcul = Cas_calcul_du_bloc(*entreePrinc);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_iso_elas3D::Affiche() const
{
  Affiche_E_nu(" 3D");
  Affiche_cas_calcul(cas_calcul);
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void Loi_iso_elas3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  if (E == E_non_defini)
    E = 210000.;
  if (nu == nu_non_defini)
    nu = 0.3;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# .......  loi de comportement isoelastique 3D ........"
         << "\n#    module d'young :   coefficient de poisson "
         << "\n " << E << "  " << nu << std::endl;
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# 1)................... loi de comportement isoelastique 3D themodependante........................."
           << "\n#:   definition de la courbe donnant l'evolution du module d'young en fonction de la temperature :"
           << "\n#:   suivi de la definition du coefficient de poisson (independant de la temperature)            :"
           << "\n#:...............................................................................................:"
           << "\n#      thermo_dependant_            courbe1   "
           << "  " << nu << "\n"
           << "\n#   NB: courbe1 est le nom d'une courbe deja defini, on peut egalement definir directement une"
           << "\n#   nouvelle courbe apres le mot cle thermo_dependant_ puis la courbe sans nom de reference.   "
           << "\n#  2) .................. dependance a une fonction nD ......................"
           << "\n#  Le module d'Young et le coefficient de Poisson peuvent au choix dependre d'une fonction nD.  "
           << "\n#  Dans ce cas E ne doit pas avoir ete declare thermodependant, mais on peut inclure une"
           << "\n#  thermo-dependance dans la fonction nD, idem pour nu "
           << "\n#  Exemple pour E : "
           << "\n#  E= E_fonction_nD: fonction_1 "
           << "\n#  "
           << "\n#  Exemple pour nu : "
           << "\n#  nu= nu_fonction_nD: fonction_2 "
           << "\n#  "
           << "\n#  La declaration des fonctions suit la meme logique que pour les courbes 1D "
           << "\n#  "
           << "\n#  3) .................. partitionnement du tenseur des contraintes ......................"
           << "\n#   Il est possible  d'indiquer que l'on souhaite calculer seulement la partie spherique de la loi"
           << "\n#   pour cela on met le mot cle: seule_spherique a la fin des donnees sur la meme ligne   "
           << "\n#   D'une maniere identique il est possible d'indiquer que l'on souhaite calculer seulement la partie"
           << "\n#   la partie deviatorique de la loi, pour cela on met le mot cle: seule_deviatorique   "
           << "\n#  "
           << "\n#  " << std::endl;
    }
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Loi_iso_elas3D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (TestComplet_E_nu() == 0)
    ret = 0;
  if (!Cas_calcul_valide(cas_calcul, "Loi_iso_elas3D"))
  {
    Affiche();
    ret = 0;
  }
  return ret;
}

double Loi_iso_elas3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ restart

void Loi_iso_elas3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    sort << " ISOELAS3D,thermodependance= " << thermo_dependant << " ";
    Ecriture_E_nu(sort);
    if (cas_calcul == 1)
      sort << "\n seul_deviatorique ";
    else if (cas_calcul == 2)
      sort << "\n seul_spherique ";
    else if (cas_calcul != 0)
      sort << "\n cas_de_calcul_mal_defini ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_iso_elas3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot >> thermo_dependant;
    Lecture_E_nu(ent, cas, lesCourbes1D, lesFonctionsnD);
    // the case word is optional; the base's part that follows begins with
    // "type_de_loi_de_comportement:", which is left to it
    cas_calcul = 0;
    ent >> std::ws;
    if (ent.peek() == 's')
    {
      ent >> mot;
      if (mot == "seul_deviatorique")
        cas_calcul = 1;
      else if (mot == "seul_spherique")
        cas_calcul = 2;
      else
        KV_ARRET("\n erreur en lecture du cas de calcul, on a lue " << mot
                                                                     << "\n Loi_iso_elas3D::Lecture_base_info_loi(...");
    }
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

inline Loi_iso_elas3D::Coefs Loi_iso_elas3D::Coefficients() const
{
  // the same bits give the same coefficients
  if (coefs_valides && std::memcmp(&E, &E_coefs, sizeof E) == 0 && std::memcmp(&nu, &nu_coefs, sizeof nu) == 0)
    return coefs;
  return Nouveaux_coefficients();
}

Loi_iso_elas3D::Coefs Loi_iso_elas3D::Nouveaux_coefficients() const
{
  coefs_valides = true;
  coefs.lambda = E * nu / ((1. + nu) * (1. - 2. * nu));
  coefs.deux_mu = E / (1. + nu);
  coefs.K = E / (3. * (1. - 2. * nu));
  E_coefs = E;
  nu_coefs = nu;
  return coefs;
}

void Loi_iso_elas3D::Contrainte_mixte(const Coefs& c, const char* ou)
{
  const double Ieps = epsBH.Trace();
  switch (cas_calcul)
  {
    case 0: Combine(sigBH, c.lambda * Ieps, c.deux_mu, epsBH); break;
    case 1: Combine(sigBH, -c.deux_mu * Ieps / 3., c.deux_mu, epsBH); break;
    case 2: Combine(sigBH, c.K * Ieps, 0., epsBH); break;
    default:
      KV_ARRET("\n erreur l'indicateur cas_calcul= " << cas_calcul << " n'a pas une valeur correcte !! " << ou);
  }
}

void Loi_iso_elas3D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                    BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                    Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                    EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                    double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  LiberationTenseurs liberation(false);
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n  --- loi de comportement iso elas 3D  Calcul_SigmaHH  --- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Loi_iso_elas3D::Calcul_SigmaHH\n");
  // the stress does not read the metric variations: an empty table is accepted
  if (d_gijBB.Taille() != 0 && tab_ddl.NbDdl() != d_gijBB.Taille())
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " Loi_iso_elas3D::Calcul_SigmaHH\n");

  // symmetric 3D storage of the metric and the stress: the products on stored components
  const bool en_3D = gijHH_tdt.Dimension() == 3 && sigHH_tdt.Dimension() == 3;
  Coefs c;
  if (en_3D && cas_calcul >= 0 && cas_calcul <= 2)
  {
    Mise_a_jour_E_nu(nullptr, &ex, nullptr);
    c = Coefficients();
    energ.Inita(0.);
    const double x = Contrainte3D(epsBB_tdt.t, gijHH_tdt.t, cas_calcul, c.lambda, c.deux_mu, c.K, sigHH_tdt.t);
    energ.ChangeEnergieElastique(0.5 * x);
    // the mixed tensors only for the traces below
    if (niveau > 4)
    {
      epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
      Contrainte_mixte(c, "\n Loi_iso_elas3D::Calcul_SigmaHH (.... ");
    }
  }
  else
  {
    // another storage, or a case out of range (stopped by Contrainte_mixte)
    epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
    Mise_a_jour_E_nu(nullptr, &ex, nullptr);
    c = Coefficients();
    Contrainte_mixte(c, "\n Loi_iso_elas3D::Calcul_SigmaHH (.... ");
    gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
    energ.Inita(0.);
    energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
  }
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_mu;

  if (niveau > 3)
  {
    Signature_pti_encours(std::cout);
    std::cout << "\n";
    if (E_temperature != nullptr)
      std::cout << " E temperature= " << E;
    else if (E_nD != nullptr)
      std::cout << " E fctnD= " << E;
    if (nu_nD != nullptr)
      std::cout << " nu fctnD= " << nu;
    std::cout << " module_compressibilite= " << module_compressibilite
              << " module cisaillement= " << module_cisaillement
              << " ener_elas= " << energ.EnergieElastique() << std::flush;
    if (niveau > 4)
      std::cout << "\n Ieps = " << epsBH.Trace() << " Isig= " << sigBH.Trace();
  }
}

void Loi_iso_elas3D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                         BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                         Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                         double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                         Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const Met_abstraite::Impli& ex)
{
  LiberationTenseurs liberation(false);
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n  --- loi de comportement iso elas 3D  Calcul_DsigmaHH_tdt  --- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Loi_iso_elas3D::Calcul_DsigmaHH_tdt\n");
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Loi_iso_elas3D::Calcul_DsigmaHH_tdt\n");
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl " << nbddl
                                                                                          << "\n Loi_iso_elas3D::Calcul_DsigmaHH_tdt\n");

  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  Mise_a_jour_E_nu(&ex, nullptr, nullptr);
  const Coefs c = Coefficients();
  Contrainte_mixte(c, "\n Loi_iso_elas3D::Calcul_DsigmaHH_tdt (.... ");
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);

  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_mu;

  // symmetric 3D storage everywhere: the variations on stored components
  bool en_3D = gijHH_tdt.Dimension() == 3 && epsBB_tdt.Dimension() == 3;
  for (int i = 1; en_3D && i <= nbddl; ++i)
    en_3D = d_gijHH_tdt(i)->Dimension() == 3 && d_epsBB(i)->Dimension() == 3 && d_sigHH(i)->Dimension() == 3;
  if (en_3D)
  {
    const VariationsContrainte3D var(gijHH_tdt.t, epsBB_tdt.t, sigBH.t, cas_calcul, c.lambda, c.deux_mu, c.K);
    for (int i = 1; i <= nbddl; ++i) var.Variation(d_gijHH_tdt(i)->t, d_epsBB(i)->t, d_sigHH(i)->t);
  }
  for (int i = 1; !en_3D && i <= nbddl; ++i)
  {
    // variation of the mixed strain, then of the mixed stress (E and nu held constant)
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(i));
    d_epsBB(i)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    const double dIeps = depsBH.Trace();
    switch (cas_calcul)
    {
      case 0: Combine(dsigBH, c.lambda * dIeps, c.deux_mu, depsBH); break;
      case 1: Combine(dsigBH, -c.deux_mu * dIeps / 3., c.deux_mu, depsBH); break;
      default: Combine(dsigBH, c.K * dIeps, 0., depsBH); break;  // 2, the only other case left
    }
    TenseurHH& dsig = *d_sigHH(i);
    d_gijHH_tdt(i)->Multiplie(dsig, sigBH);
    gijHH_tdt.Multiplie(travHH, dsigBH);
    dsig += travHH;
  }

  if (niveau > 3)
  {
    Signature_pti_encours(std::cout);
    std::cout << "\n";
    if (E_temperature != nullptr)
      std::cout << " E temperature= " << E;
    else if (E_nD != nullptr)
      std::cout << " E fctnD= " << E;
    if (nu_nD != nullptr)
      std::cout << " nu fctnD= " << nu;
    std::cout << " module_compressibilite= " << module_compressibilite
              << " module cisaillement= " << module_cisaillement
              << " ener_elas= " << energ.EnergieElastique() << std::flush;
    if (niveau > 4)
      std::cout << "\n Ieps = " << epsBH.Trace() << " Isig= " << sigBH.Trace();
  }
}

void Loi_iso_elas3D::Affiche_composantes(std::ostream& sort, const TenseurHHHH& A)
{
  int compteur = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
        {
          sort << "(" << i << "," << j << "," << k << "," << l << ")= " << A(i, j, k, l) << " ; ";
          ++compteur;
          if (compteur == 7 || (compteur > 7 && (compteur - 7) % 6 == 0))
            sort << "\n";
        }
}

void Loi_iso_elas3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt,
                                        TenseurBB&, double&, double&, TenseurHH& sigHH_tdt,
                                        TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca&,
                                        double& module_compressibilite, double& module_cisaillement,
                                        const Met_abstraite::Umat_cont& ex)
{
  LiberationTenseurs liberation(true);
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n ---- Loi_iso_elas3D::Calcul_dsigma_deps ---- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Loi_iso_elas3D::Calcul_dsigma_deps\n");
  if (niveau > 5)
    std::cout << "\n en_base_orthonormee= " << en_base_orthonormee;
  KV_VERIF(en_base_orthonormee || ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque pour un calcul en base naturelle !\n"
               << " Loi_iso_elas3D::Calcul_dsigma_deps\n");

  Mise_a_jour_E_nu(nullptr, nullptr, &ex);
  // mixed strain: in an orthonormal frame raising an index changes no component
  if (en_base_orthonormee)
  {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        epsBH.Coor(i, j) = epsBB_tdt(i, j);
  }
  else
  {
    epsBB_tdt.Multiplie(epsBH, *ex.gijHH_tdt);
  }
  const Coefs c = Coefficients();
  const double Ieps = epsBH.Trace();
  Contrainte_mixte(c, "\n Loi_iso_elas3D::Calcul_dsigma_deps (.... ");

  if (en_base_orthonormee)
  {
    IdHH3().Multiplie(sigHH_tdt, sigBH);
    double a = 0., b = 0.;  // d_sigma_deps = a delta (x) delta + b (delta (x)bar delta)
    switch (cas_calcul)
    {
      case 0: a = c.lambda; b = c.deux_mu; break;
      case 1: a = -c.deux_mu / 3.; b = c.deux_mu; break;
      default: a = c.K; b = 0.; break;
    }
    TangenteIsotrope::Combinaison(d_sigma_deps, IdHH3(), IdHH3(), a, 0., b, 0.);
  }
  else
  {
    const TenseurHH& g = *ex.gijHH_tdt;
    g.Multiplie(sigHH_tdt, sigBH);
    g.Multiplie(epsHH, epsBH);
    // the metric varies with the strain: d g^ij / d eps_kl = -2 (g (x)bar g)^ijkl
    double a, b, cbarre, d;  // d_sigma_deps = a IxI + b Ixeps + cbarre IbarreI + d Ibarreeps
    if (cas_calcul == 2)
    {
      a = c.K;
      b = -2. * c.K;
      cbarre = -2. * c.K * Ieps;
      d = 0.;
    }
    else
    {
      const double h = (cas_calcul == 0) ? c.lambda : -c.deux_mu / 3.;
      a = h;
      b = -2. * h;
      cbarre = c.deux_mu - 2. * h * Ieps;
      d = -4. * c.deux_mu;
    }
    TangenteIsotrope::Combinaison(d_sigma_deps, g, epsHH, a, b, cbarre, d);
  }

  if (niveau > 5)
  {
    std::cout << "\n contrainte sigHH en base locale " << Tenseur3HH(sigHH_tdt);
    if (ex.giB_tdt != nullptr)
    {
      Tenseur3HH sig_abs;
      sigHH_tdt.BaseAbsolue(sig_abs, *ex.giB_tdt);
      std::cout << "\n sigma en absolu : " << sig_abs;
    }
    std::cout << "\n dans le repere locale d_sigma_depsHHHH=  \n";
    Affiche_composantes(std::cout, d_sigma_deps);
    if (ex.giB_tdt != nullptr && d_sigma_deps.Dimension() == 33)
    {
      Tenseur3HHHH ortho;
      static_cast<const Tenseur3HHHH&>(d_sigma_deps).ChangeBase(ortho, *ex.giB_tdt);
      std::cout << "\n dans le repere orthonormee d_sigma_depsHHHH=  \n";
      Affiche_composantes(std::cout, ortho);
    }
  }

  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_mu;

  if (niveau > 3)
  {
    std::cout << "\n module_compressibilite= " << module_compressibilite
              << " module_cisaillement= " << module_cisaillement << " E= " << E << " nu= " << nu
              << " ener_elas= " << energ.EnergieElastique() << std::flush;
    if (niveau > 5)
    {
      std::cout << "\n jacobien_tdt= " << (ex.jacobien_tdt != nullptr ? *ex.jacobien_tdt : 0.)
                << " jacobien_0= " << (ex.jacobien_0 != nullptr ? *ex.jacobien_0 : 0.)
                << " sigBH.Trace()= " << sigBH.Trace() << " trace eps: Ieps= " << Ieps << std::flush;
    }
  }
}
