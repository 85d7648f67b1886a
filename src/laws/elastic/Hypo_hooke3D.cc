/*
 * Computes the stress, its variations and its tangent operator for a 3D hypoelastic Hooke law, and
 * reads, prints, checks and saves its parameters and per-point record. The three computations
 * share one path: Debut finds the record, the stress at t is put into mixed components at t+dt,
 * the moduli K_ and M_ are evaluated, Contrainte builds the new stress and Fin derives energy and
 * moduli. The two tangent computations call Variation just before Fin. The steps communicate
 * through work members such as sigBH_, gH_, dev_ and ID_, so their order matters and one law
 * object cannot serve two computations at once.
 */
#include "laws/elastic/Hypo_hooke3D.h"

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
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation.
class LiberationHypo3D
{
 public:
  // quatre also asks for the release of the fourth-order temporaries; Calcul_dsigma_deps, which
  // fills a TenseurHHHH, is the one that passes true.
  explicit LiberationHypo3D(bool quatre) : quatre_(quatre) {}
  // Being a destructor, it also runs when an exception unwinds the computation. The object is
  // declared first in each computation, so it is destroyed last, after the other locals.
  ~LiberationHypo3D()
  {
    LibereTenseur();
    if (quatre_)
      LibereTenseurQ();
  }
  // A copy would release the temporaries a second time when destroyed, hence no copying.
  LiberationHypo3D(const LiberationHypo3D&) = delete;
  LiberationHypo3D& operator=(const LiberationHypo3D&) = delete;

 private:
  bool quatre_;
};

}  // namespace

// ------------------------------------------------------------------ record

Hypo_hooke3D::SaveResulLoi_Hypo3D::SaveResulLoi_Hypo3D()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n Hypo_hooke3D::SaveResulLoi_Hypo3D::SaveResulLoi_Hypo3D()");
}

Loi_comp_abstraite::SaveResul& Hypo_hooke3D::SaveResulLoi_Hypo3D::operator=(const SaveResul& a)
{
  // A record of another kind makes the reference cast throw std::bad_cast before any field has
  // changed.
  const SaveResulLoi_Hypo3D& s = dynamic_cast<const SaveResulLoi_Hypo3D&>(a);
  Kc = s.Kc;
  Kc_t = s.Kc_t;
  mu = s.mu;
  mu_t = s.mu_t;
  eps_cumulBB = s.eps_cumulBB;
  eps_cumulBB_t = s.eps_cumulBB_t;
  return *this;
}

// Reads back what Ecriture_base_info wrote, so the two must change together.
void Hypo_hooke3D::SaveResulLoi_Hypo3D::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "HYPO_E_ISO_3D", "\n erreur en lecture du conteneur pour la loi 3D, on a lue: "
                                       << mot << " au lieu de HYPO_E_ISO_3D  "
                                       << " \n Hypo_hooke3D::SaveResulLoi_Hypo3D::Lecture_base_info(..");
  // The labels are read into mot and dropped without being compared: the order of the values is
  // what gives them their meaning. A failed extraction leaves the stream in the fail state, so the
  // single test after the tensor covers these reads too.
  ent >> mot >> Kc >> mot >> mu >> mot;
  eps_cumulBB.Lecture(ent);
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur pour la loi 3D "
                            << " \n Hypo_hooke3D::SaveResulLoi_Hypo3D::Lecture_base_info(..");
  // One set of values is stored, so after a restart t and t+dt start out equal, and a TversTdt
  // before the first computation changes nothing.
  Kc_t = Kc;
  mu_t = mu;
  eps_cumulBB_t = eps_cumulBB;
}

void Hypo_hooke3D::SaveResulLoi_Hypo3D::Ecriture_base_info(std::ostream& sort, int)
{
  // The digits are raised for the save and put back at the end, so the caller's stream keeps its
  // own format.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  // The blanks after each label matter: reading goes word by word, and "Kc=10" without a blank
  // would be swallowed as one word.
  sort << "\n HYPO_E_ISO_3D  "
       << "\n  Kc= " << Kc << " mu= " << mu << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(sort);
  sort << " ";
  sort.precision(ancienne);
}

// Accepts the step: the values at t+dt become the starting point of the next one. A field added to
// the record must be handled here, in TversTdt, in operator= and in the save and read pair.
void Hypo_hooke3D::SaveResulLoi_Hypo3D::TdtversT()
{
  Kc_t = Kc;
  mu_t = mu;
  eps_cumulBB_t = eps_cumulBB;
}

// Drops the values at t+dt and returns to those at t, for example to compute a step again.
void Hypo_hooke3D::SaveResulLoi_Hypo3D::TversTdt()
{
  Kc = Kc_t;
  mu = mu_t;
  eps_cumulBB = eps_cumulBB_t;
}

void Hypo_hooke3D::SaveResulLoi_Hypo3D::Affiche() const
{
  std::cout << "\n  Kc= " << Kc << " mu= " << mu << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(std::cout);
  std::cout << " ";
}

// ------------------------------------------------------------------ law data

Hypo_hooke3D::Hypo_hooke3D() : Hypo_hooke_commun(HYPO_ELAS3D, 3) {}

const Hypo_hooke_commun::Textes& Hypo_hooke3D::Txt() const
{
  // Built once, on the first call, and shared by all objects of the law. The entries are matched
  // to the members of Textes by position, so swapping two strings would compile and yield the
  // wrong message or keyword.
  static const Textes t = {
      "Hypo_hooke3D",
      "mu",
      "fin_loi_HYPO_ELAS3D",
      "\n erreur en lecture de la loi de HYPO_ELAS3D, on attendait Kc= suivi d'un nombre "
      " ou du mot cle Kc_thermo_dependant_ et ensuite une courbe ",
      "\n erreur en lecture de la loi de HYPO_ELAS3D, il n'est pas possible d'avoir une compressibilite externe "
      " et une compressibilite thermo_dependante simultanement: incoherent !! ",
      "\n erreur en lecture de la thermodependance de Kc, on aurait du lire le mot cle Kc_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture du coef de cisaillement instantane , on aurait du lire le mot mu=",
      "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture de la dependance de mu au deuxieme invariant d'epsilon, "
      " on aurait du lire le mot cle mu_IIeps_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      " qui correspond \u00e0 la derivee de Jauman ",
      "compressibilite",
      "cisaillement",
      false};
  return t;
}

void Hypo_hooke3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  Lecture_Kc_mu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // The word that restricts the law to one part stands at the end of the last data line, so it is
  // looked for once Kc and mu have been read and before moving on to the end record.
  cas_calcul = Cas_calcul_du_bloc(*entreePrinc);
  Passe_au_record_de_fin(entreePrinc);
  Lecture_fin(entreePrinc, lesFonctionsnD);
}

void Hypo_hooke3D::Affiche() const
{
  std::cout << " \n loi de comportement HYPO_ELAS 3D ";
  Affiche_Kc_mu(" coef Kc thermo dependant ", " cisaillement thermo dependant ", " cisaillement mu= ");
  Affiche_derivee(", et derivee de Lie deux fois covariantes pour la contrainte",
                  ", et derivee de Lie deux fois contravariantes pour la contrainte",
                  ", et derivee de jauman pour la contrainte");
  Affiche_cas_calcul(cas_calcul);
  std::cout << "\n";
  Affiche_don_classe_abstraite();
}

void Hypo_hooke3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // The defaults are set before the output file is looked at, so they remain in the object even
  // when there is no file to write to.
  if (Kc == Kc_non_defini)
    Kc = 10.;
  if (mu == mu_non_defini)
    mu = 0.15;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  const std::streamsize ancienne = sort.precision(8);
  sort << "\n# .........................  loi de comportement HYPO_ELAS 3D ........................."
       << "\n# | coef compressibilite    |  coef cisaillement | type de derivee objective utilisee |"
       << "\n# |      instantane         |       instantane   | pour le calcul de la contrainte    |"
       << "\n# |         Kc              |              mu    |type_derivee  (facultatif)          |"
       << "\n#......................................................................................"
       << "\n      Kc=     " << Kc << "  mu=       " << mu << " type_derivee  " << type_derivee
       << "\n                fin_loi_HYPO_ELAS3D         " << std::endl;
  // The answers o, O and 0 stop at the short definition; any other answer adds the full list of
  // examples.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n# --------- type de derivee ----------"
         << "\n# type_derivee suivi de -1 (Jauman, par defaut), 0 (Lie deux fois covariante) ou 1 (Lie deux fois "
            "contravariante)"
         << "\n# --------- Kc calcule via une loi thermophysique ---------"
         << "\n# Kc=  Kc_avec_compressibilite_externe "
         << "\n# rien d'autre ne doit suivre concernant Kc "
         << "\n# ------- dependance explicite a la temperature ----------"
         << "\n# exemple pour Kc:          Kc=   Kc_thermo_dependant_   courbe3  "
         << "\n# exemple pour f:           mu=   mu_thermo_dependant_   courbe2  "
         << "\n# une grandeur thermodependante termine sa ligne "
         << "\n# -------- dependance a une fonction nD -------------"
         << "\n#  Kc= Kc_fonction_nD: fonction_1 "
         << "\n#  mu= mu_fonction_nD: fonction_2 "
         << "\n# -------- dependance directe a (Eps:Eps) -------------"
         << "\n# = eps_1^1 * eps_1^1 + eps_2^2 * eps_2^2 + eps_3^3 * eps_3^3 + 2 * (eps_1^2 ...) "
         << "\n#       Kc=   Kc_thermo_dependant_   courbe2 "
         << "\n#       Kc_IIeps_ courbe5 "
         << "\n#       Kc=   10000    Kc_IIeps_ courbe4 "
         << "\n#       mu=   mu_thermo_dependant_   courbe2 "
         << "\n#       mu_IIeps_ courbe4 "
         << "\n#       mu=   1200    mu_IIeps_ courbe4 "
         << "\n# une ligne se termine apres une courbe multiplicative "
         << "\n# ------- restriction partie spherique ou deviatorique ----------"
         << "\n# seule_spherique ou seule_deviatorique a la fin de la derniere ligne de donnees "
         << "\n# ----------- fin des parametres --------"
         << "\n#           fin_loi_HYPO_ELAS3D " << std::endl;
  }
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Hypo_hooke3D::TestComplet()
{
  // The checks run one after the other without stopping at the first failure, so a single call
  // reports every missing item; any failure brings the result to 0.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!TestComplet_Kc_mu(" \n le coef de cisaillement instantane mu n'est pas defini pour  la loi "))
    ret = 0;
  if (!Cas_calcul_valide(cas_calcul, "Hypo_hooke3D"))
  {
    Affiche();
    ret = 0;
  }
  return ret;
}

void Hypo_hooke3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own parameters go out for cas 1 alone, while the data of the parent class go out in
  // all cases. Lecture_base_info_loi follows the same order, item by item.
  if (cas == 1)
  {
    sort << " HYPO_ELAS3D "
         << " type_derivee " << type_derivee;
    Ecriture_Kc_mu(sort);
    sort << " cas_calcul " << cas_calcul;
  }
  Ecriture_don_base_info(sort, cas);
}

void Hypo_hooke3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    Lecture_cle(ent);
    std::string mot;
    ent >> mot >> type_derivee;
    Lecture_Kc_mu(ent, cas, lesCourbes1D, lesFonctionsnD);
    ent >> mot >> cas_calcul;
    // Testing the last label also detects a shift earlier in the record: had the reading of Kc and
    // mu stopped one word too soon or too late, mot would not be "cas_calcul".
    KV_VERIF(!ent.fail() && mot == "cas_calcul", "\n erreur en lecture de cas_calcul, on a lue " << mot
                                                                                                << "\n Hypo_hooke3D::Lecture_base_info_loi(...");
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

double Hypo_hooke3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// The container kinds chosen here, two scalars and one BB tensor, are the ones
// Grandeur_particuliere casts to; a mismatch would throw std::bad_cast there.
void Hypo_hooke3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, MODULE_COMPRESSIBILITE, SIG11);
  Ajoute_grandeur_scalaire(liTQ, MODULE_CISAILLEMENT, SIG11);
  Ajoute_grandeur_tenseurBB(liTQ, DEF_ASSO_LOI, Tenseur3BB());
}

void Hypo_hooke3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                         std::list<int>& decal) const
{
  // s must point to a record of this law: it is dereferenced without a test for null, and another
  // kind throws std::bad_cast.
  SaveResulLoi_Hypo3D& rec = dynamic_cast<SaveResulLoi_Hypo3D&>(*s);
  auto id = decal.begin();
  // The two lists advance together, one offset per quantity, and the loop ends with the shorter
  // one.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // A quantity with its own name is not one of this law's. Its offset is passed over unchanged,
    // as continue still advances both iterators.
    if (!enu.Nom_vide())
      continue;
    switch (enu.EnumTQ())
    {
      case MODULE_COMPRESSIBILITE:
        // Offsets count from 0 and the container from 1: an offset of 0 fills entry 1, then
        // becomes 1 for the next call. Kc holds three times the bulk modulus, hence the division.
        dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = rec.Kc / 3.;
        break;
      case MODULE_CISAILLEMENT:
        dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = rec.mu / 2.;
        break;
      case DEF_ASSO_LOI:
        dynamic_cast<Tab_Grandeur_TenseurBB&>(*it->Grandeur_pointee()).Element(*id + 1).RefConteneurTenseur() =
            rec.eps_cumulBB;
        break;
      // Here continue belongs to the for loop, so an unknown quantity skips the increment of its
      // offset below.
      default: continue;
    }
    ++(*id);
  }
}

// ------------------------------------------------------------------ computations

Hypo_hooke3D::SaveResulLoi_Hypo3D& Hypo_hooke3D::Debut(const TenseurBB& DepsBB, const char* nom)
{
  if (Permet_affichage() > 3)
  {
    std::cout << "\n  --- loi de comportement Hypo_hooke3D  " << nom << "  --- ";
    Signature_pti_encours(std::cout);
  }
  if (DepsBB.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Hypo_hooke3D::" << nom << "\n");
  // The cast gives null both when no record is set and when it belongs to another law; the check
  // that follows handles the two alike.
  auto* rec = dynamic_cast<SaveResulLoi_Hypo3D*>(saveResul_en_cours);
  KV_VERIF(rec != nullptr, "\nErreur : pas de conteneur de point d'integration de la loi Hypo_hooke3D !\n"
                               << " Hypo_hooke3D::" << nom << "\n");
  return *rec;
}

// Expects sigBH_, gH_, K_ and M_ to be in place. Example with K_ = 10, M_ = 0.15, facteur = 1, no
// initial stress and D = diag(0.03, 0, 0): ID_ = 0.03, Isig_tdt_ = 0.3, Dbarre_ = diag(0.02,
// -0.01, -0.01), dev_ = diag(0.003, -0.0015, -0.0015), so the complete law gives diag(0.103,
// 0.0985, 0.0985) in mixed components.
void Hypo_hooke3D::Contrainte(const Mat& D, double facteur, const char* ou)
{
  ID_ = Trace(3, D);
  const double Isig = Trace(3, sigBH_);
  // This is the trace of the stress, three times the mean stress, which is why a third of it goes
  // on the diagonal later.
  Isig_tdt_ = facteur * K_ * ID_ + Isig;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double id = (i == j) ? 1. : 0.;
      // Removing a third of the trace leaves Dbarre_ and dev_ with zero trace, so the spherical
      // and deviatoric parts add up without overlapping.
      Dbarre_[i][j] = D[i][j] - ID_ / 3. * id;
      dev_[i][j] = sigBH_[i][j] - Isig / 3. * id + facteur * M_ * Dbarre_[i][j];
    }
  Mat res;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double sph = (i == j) ? Isig_tdt_ / 3. : 0.;
      // dev_ and Isig_tdt_ are complete whatever the case; the choice is made at assembly.
      // Variation makes the same choice with its two conditional blocks, so a new value of
      // cas_calcul has to be handled in both methods.
      switch (cas_calcul)
      {
        case 0: res[i][j] = dev_[i][j] + sph; break;
        case 1: res[i][j] = dev_[i][j]; break;
        case 2: res[i][j] = sph; break;
        default:
          KV_ARRET("\n erreur l'indicateur cas_calcul= " << cas_calcul << " n'a pas une valeur correcte !! " << ou);
      }
    }
  // Multiplying by the contravariant metric raises the first index and turns the mixed stress into
  // sigHH_.
  Produit(3, sigHH_, gH_, res);
}

// Differentiates the steps of Contrainte one by one. It reads the members left by that call, plus
// DBB_, epsBB_ and epsBH_; DBB_ is filled by the two tangent computations, not by Calcul_SigmaHH,
// so it must not be called after the latter.
void Hypo_hooke3D::Variation(const Mat& deps, const Mat& dgBB, const Mat& dgHH, double r, double dt, Mat& dsig) const
{
  Mat dD, t1, dS;
  // The mixed rate is DBB_ times the metric, so its variation has two terms: the rate changes by r
  // * deps, and the metric by dgHH.
  Produit(3, dD, deps, gH_);
  Produit(3, t1, DBB_, dgHH);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dD[i][j] = r * dD[i][j] + t1[i][j];
  const double dID = Trace(3, dD);
  Variation_transport(3, dS, dgBB, dgHH);
  const double dIs = Trace(3, dS);
  // This holds the modulus fixed; the term from a modulus that depends on the strain is added
  // further down.
  double dIs_tdt = dt * K_ * dID + dIs;
  double dM = 0.;
  if (Kc_IIeps != nullptr || mu_IIeps != nullptr)
  {
    Mat depsBH;
    Produit(3, depsBH, epsBB_, dgHH);
    Produit(3, t1, deps, gH_);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        depsBH[i][j] += t1[i][j];
    // The invariant is quadratic in the mixed strain, hence the factor 2. With a single component
    // of 0.02 varying by 0.001, dII = 2 * 0.001 * 0.02 = 0.00004.
    const double dII = 2. * Contracte(3, depsBH, epsBH_);
    if (Kc_IIeps != nullptr)
      dIs_tdt += dt * dfK_ * Kc * dII * ID_;
    if (mu_IIeps != nullptr)
      dM = dfM_ * mu * dII;
  }
  // Needed when the deviatoric block is skipped: the spherical block adds to dsig and would
  // otherwise start from undefined values.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dsig[i][j] = 0.;
  if (cas_calcul != 2)
  {
    // dG (sig_barre + dt M D_barre) + G (dS_barre + dt M dD_barre + dt dM D_barre)
    Mat a;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        const double id = (i == j) ? 1. : 0.;
        a[i][j] = dS[i][j] - dIs / 3. * id + dt * M_ * (dD[i][j] - dID / 3. * id) + dt * dM * Dbarre_[i][j];
      }
    // Product rule on metric times deviator: dev_ already contains the rate term, so the variation
    // of the metric multiplies it as a whole.
    Produit(3, t1, dgHH, dev_);
    Produit(3, dsig, gH_, a);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dsig[i][j] += t1[i][j];
  }
  if (cas_calcul != 1)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        dsig[i][j] += dIs_tdt / 3. * gH_[i][j] + Isig_tdt_ / 3. * dgHH[i][j];
  }
}

void Hypo_hooke3D::Fin(const TenseurHH& sigHH_t, const Mat& Deps, double facteur, EnergieMeca& energ,
                       const EnergieMeca& energ_t, double& module_compressibilite,
                       double& module_cisaillement) const
{
  // Contravariant stress against covariant strain: the components multiply directly, with no
  // metric in between.
  double puissance = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      puissance += (sigHH_[i][j] + sigHH_t(i + 1, j + 1)) * Deps[i][j];
  // Trapezoidal rule on the step, added to the energy at t and not to the current one, so repeated
  // iterations do not accumulate. A single stress component going from 0 to 2 over a strain
  // increment of 0.01 adds 0.5 * (2 + 0) * 0.01 = 0.01.
  energ.ChangeEnergieElastique(energ_t.EnergieElastique() + 0.5 * facteur * puissance);
  module_compressibilite = K_ / 3.;
  module_cisaillement = M_ / 2.;
}

void Hypo_hooke3D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB& gijBB_t,
                                  TenseurHH& gijHH_t, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                  TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&,
                                  double&, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                  double& module_compressibilite, double& module_cisaillement,
                                  const Met_abstraite::Expli_t_tdt&)
{
  LiberationHypo3D liberation(false);
  SaveResulLoi_Hypo3D& rec = Debut(DepsBB, "Calcul_SigmaHH");
  Transport(3, sigHH_t, gijBB_t, gijHH_t, gijBB_tdt, gijHH_tdt, delta_epsBB, rec);
  Mise_a_jour_Kc_mu();
  Copie(3, gH_, gijHH_tdt);
  Copie(3, epsBB_, epsBB_tdt);
  Produit(3, epsBH_, epsBB_, gH_);
  Modules_locaux(rec, false);
  const double dt = Deltat();
  // a vanishing increment of time: the strain increment stands for dt D
  const bool petit = std::fabs(dt) < ConstMath::trespetit;
  Mat Deps, D;
  // Deps and the factor form a pair whose product is the strain increment: a rate of 0.06 with dt
  // = 0.5, or an increment of 0.03 with factor 1, both give 0.03. Contrainte and Fin must receive
  // the same pair.
  Copie(3, Deps, petit ? delta_epsBB : DepsBB);
  Produit(3, D, Deps, gH_);
  Contrainte(D, petit ? 1. : dt, "\n Hypo_hooke3D::Calcul_SigmaHH (.... ");
  Affecte(3, sigHH_tdt, sigHH_);
  Fin(sigHH_t, Deps, petit ? 1. : dt, energ, energ_t, module_compressibilite, module_cisaillement);
  if (Permet_affichage() > 5)
    std::cout << "\n mu= " << M_ << ", K= " << K_ << " IDeps= " << ID_;
}

void Hypo_hooke3D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                       TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB&, Tableau<BaseB>&, BaseH&,
                                       Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                       TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                       Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double&,
                                       double&, Vecteur&, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                       EnergieMeca& energ, const EnergieMeca& energ_t,
                                       double& module_compressibilite, double& module_cisaillement,
                                       const Met_abstraite::Impli&)
{
  LiberationHypo3D liberation(false);
  SaveResulLoi_Hypo3D& rec = Debut(DepsBB, "Calcul_DsigmaHH_tdt");
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Hypo_hooke3D::Calcul_SDsigmaHH_tdt\n");
  // The loop below indexes these tables from 1 to nbddl, so longer ones are accepted and their
  // extra entries stay untouched.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Hypo_hooke3D::Calcul_DsigmaHH_tdt\n");
  Transport(3, sigHH_t, gijBB_t, gijHH_t, gijBB_tdt, gijHH_tdt, delta_epsBB, rec);
  Mise_a_jour_Kc_mu();
  Copie(3, gH_, gijHH_tdt);
  Copie(3, epsBB_, epsBB_tdt);
  Produit(3, epsBH_, epsBB_, gH_);
  Modules_locaux(rec, true);
  const double dt = Deltat();
  Mat D;
  // The rate is kept in a member because Variation needs its covariant components.
  Copie(3, DBB_, DepsBB);
  Produit(3, D, DBB_, gH_);
  Contrainte(D, dt, "\n Hypo_hooke3D::Calcul_DsigmaHH_tdt (.... ");
  Affecte(3, sigHH_tdt, sigHH_);
  // r is the derivative of the rate with respect to the strain, 1/dt; the large value stands in
  // when dt is too small to divide by.
  double r = ConstMath::tresgrand;
  if (std::fabs(dt) >= ConstMath::trespetit)
    r = 1. / dt;
  else if (dt < 0.)
    std::cout << "\n le pas de temps est n\u00e9gatif !! ";
  Mat deps, dgB, dgH, dsig;
  for (int i = 1; i <= nbddl; ++i)
  {
    Copie(3, deps, *d_epsBB(i));
    Copie(3, dgB, *d_gijBB_tdt(i));
    Copie(3, dgH, *d_gijHH_tdt(i));
    Variation(deps, dgB, dgH, r, dt, dsig);
    Affecte(3, *d_sigHH(i), dsig);
  }
  // All variations are done by now; Fin uses sigHH_, which Variation leaves unchanged.
  Fin(sigHH_t, DBB_, dt, energ, energ_t, module_compressibilite, module_cisaillement);
}

void Hypo_hooke3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                      TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double&, double&,
                                      TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                      const EnergieMeca& energ_t, double& module_compressibilite,
                                      double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  LiberationHypo3D liberation(true);
  SaveResulLoi_Hypo3D& rec = Debut(DepsBB, "Calcul_dsigma_deps");
  if (en_base_orthonormee)
  {
    // the components at t are taken as they are; the cumulated strain stays
    Copie(3, sigHH_t_, sigHH_t);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        // In an orthonormal frame the metric is the identity, so upper, lower and mixed components
        // coincide and no transport is needed.
        sigBH_[i][j] = sigHH_t_[i][j];
        sigBB_t_[i][j] = sigHH_t_[i][j];
        gH_[i][j] = (i == j) ? 1. : 0.;
      }
  }
  else
  {
    // The four metrics are dereferenced just below, so they are checked first; the orthonormal
    // branch does without them.
    KV_VERIF(ex.gijBB_t != nullptr && ex.gijHH_t != nullptr && ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr,
             "\nErreur : les metriques a t et t+dt manquent pour un calcul en base naturelle !\n"
                 << " Hypo_hooke3D::Calcul_dsigma_deps\n");
    Transport(3, sigHH_t, *ex.gijBB_t, *ex.gijHH_t, *ex.gijBB_tdt, *ex.gijHH_tdt, delta_epsBB, rec);
    Copie(3, gH_, *ex.gijHH_tdt);
  }
  Mise_a_jour_Kc_mu();
  Copie(3, epsBB_, epsBB_tdt);
  Produit(3, epsBH_, epsBB_, gH_);
  Modules_locaux(rec, true);
  const double dt = Deltat();
  Mat D;
  Copie(3, DBB_, DepsBB);
  Produit(3, D, DBB_, gH_);
  Contrainte(D, dt, "\n Hypo_hooke3D::Calcul_dsigma_deps (.... ");
  Affecte(3, sigHH_tdt, sigHH_);
  const double r = std::fabs(dt) >= ConstMath::trespetit ? 1. / dt : ConstMath::tresgrand;
  // each pair (k,l): a unit symmetric variation of the strain, with the metric following
  // it in the natural frame (d g_ij = 2 d eps_ij)
  Mat deps, dgB, dgH, t1, dsig;
  // Six pairs with l <= k are enough: each result is stored under (k,l) and (l,k).
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l <= k; ++l)
    {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          // The strain stays symmetric: a diagonal pair sets one entry to 1, an off-diagonal pair
          // sets two.
          deps[i][j] = ((i == k && j == l) || (i == l && j == k)) ? 1. : 0.;
          dgB[i][j] = en_base_orthonormee ? 0. : 2. * deps[i][j];
        }
      // Differentiating metric times inverse = identity gives dgH = -gH dgB gH; with dgB zero in
      // the orthonormal frame, dgH is zero as well.
      Produit(3, t1, gH_, dgB);
      Produit(3, dgH, t1, gH_);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dgH[i][j] = -dgH[i][j];
      Variation(deps, dgB, dgH, r, dt, dsig);
      // an off-diagonal pair moves eps_kl and eps_lk together
      const double facteur = (k == l) ? 1. : 0.5;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          // Averaging dsig with its transpose makes the operator symmetric in i and j. Example in
          // the orthonormal frame with constant M_ = 0.15 and dt * r = 1: the pair (2,1) gives
          // dsig_12 = 0.15, stored as 0.075 under each order, and a symmetric variation of both
          // strains adds up to 0.15 again.
          const double v = facteur * 0.5 * (dsig[i][j] + dsig[j][i]);
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, v);
          d_sigma_deps.Change(i + 1, j + 1, l + 1, k + 1, v);
        }
    }
  Fin(sigHH_t, DBB_, dt, energ, energ_t, module_compressibilite, module_cisaillement);
}
