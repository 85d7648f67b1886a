/*
 * Reads, checks, saves and evaluates a Coulomb friction law. The parameters come from the command
 * file or from a restart record, TestComplet tells whether they are complete, and the public
 * computations all end in Calcul, which decides between sticking and sliding, builds the force
 * and, when it is given a table, the variations. Calcul does not touch EnergieMeca: it fills a
 * BilanEnergie, from which Calcul_Frottement and Calcul_DFrottement_tdt set the energies of the
 * point. mu_cine and x_c go together, both null or both set, since Calcul reads x_c as soon as
 * mu_cine exists.
 */
#include "laws/friction/CompFrotCoulomb.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "laws/framework/VerifCoefLoi.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"

namespace {

// Compared with == in TestComplet and Ecriture_base_info_loi, which works because the constant is
// stored and never computed on. For mu_statique it cannot be confused with a value of the command
// file, where negative coefficients are refused.
const double non_donne = -ConstMath::tresgrand;  // a coefficient not given

// The next word of the record, left unread (empty at the end of the record).
std::string MotSuivant(std::istream& flot)
{
  // good() is already false when the last extraction ran into the end of the record, as after a
  // last word with no blank behind it; there is then no word to look at.
  if (!flot.good())
    return std::string();
  const std::streampos pos = flot.tellg();
  std::string mot;
  flot >> mot;
  // An extraction that meets only blanks sets failbit, and seekg does nothing on a failed stream,
  // so the flags are cleared before going back. Otherwise the caller's next read would fail as
  // well.
  flot.clear();
  flot.seekg(pos);
  return mot;
}

}  // namespace

// mu_cine and x_c start null, so the speed-dependent coefficient stays off until a restart record
// supplies it. TestComplet answers 0 until mu_statique has been given.
CompFrotCoulomb::CompFrotCoulomb()
    : CompFrotAbstraite(LOI_COULOMB, CAT_FROTTEMENT, 4), mu_statique(non_donne), regularisation(0), epsil(non_donne)
{
}

CompFrotCoulomb::CompFrotCoulomb(const CompFrotCoulomb& a)
    : CompFrotAbstraite(a),
      mu_statique(a.mu_statique),
      mu_cine(a.mu_cine),
      x_c(a.x_c),
      regularisation(a.regularisation),
      fonction_regul(a.fonction_regul),
      epsil(a.epsil)
{
}

CompFrotCoulomb::~CompFrotCoulomb() = default;

// ---- command file ----

void CompFrotCoulomb::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                  LesFonctions_nD&)
{
  // Always leaves by the throw, so the code after a call to erreur or inconnue can count on its
  // test having passed.
  auto erreur = [entreePrinc](const std::string& tag) {
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  auto inconnue = [&]() {
    std::cout << "\n erreur de lecture inconnue  ";
    erreur("** lecture des données particulières CompFrotCoulomb **");
  };
  // a value that is missing or no finite number is a read error
  auto lit_reel = [&](double& val) {
    std::istream& flot = *(entreePrinc->flot_donnee);
    // Read into a local first: a parameter keeps its former value when the number is refused.
    double v = 0.;
    flot >> v;
    if (flot.fail() || !std::isfinite(v))
      inconnue();
    val = v;
  };
  // each pass reads a word or moves to the next record (the end of the file throws)
  for (;;)
  {
    // Taken again from entreePrinc on each pass, because NouvelleDonnee may have changed the
    // record since the previous one.
    std::istream& flot = *(entreePrinc->flot_donnee);
    std::string mot;
    flot >> mot;
    if (flot.fail())
    {
      // Running out of words only means that the record is finished, and reading goes on with the
      // next one. A failure without the end of the record is a real error.
      if (!flot.eof())
        inconnue();
      entreePrinc->NouvelleDonnee();
      continue;
    }
    if (mot == "mu_statique=")
    {
      lit_reel(mu_statique);
      // a negative coefficient pushes the sliding node along its slip
      if (mu_statique < 0.)
      {
        std::cout << "\n erreur en lecture de la loi LOI_COULOMB : le coefficient mu_statique= " << mu_statique
                  << " ne doit pas etre negatif ";
        erreur("** lecture des données particulières CompFrotCoulomb **");
      }
    }
    else if (mot == "regularisation=")
    {
      int n = 0;
      flot >> n;
      if (flot.fail())
        inconnue();
      // With "regularisation= 0 epsil= 0.01 fin_loi_frottement_coulomb_", MotSuivant shows epsil=,
      // the two extractions drop the label and 0.01, and the loop stops on the closing keyword,
      // which stays unread for the next pass.
      if (n == 0)
      {
        // parameters of a regularisation not used: passed over
        for (std::string suite = MotSuivant(flot); suite == "epsil=" || suite == "fonction_regul_";
             suite = MotSuivant(flot))
          flot >> suite >> suite;
      }
      else if (n >= 1 && n <= 4)
      {
        // the parameter must come next: epsil= for 1 to 3, fonction_regul_ for 4
        const std::string attendu = (n == 4) ? "fonction_regul_" : "epsil=";
        std::string label;
        flot >> label;
        if (label != attendu)
        {
          std::cout << "\n erreur en lecture du coefficient de pilotage de la regularisation, on attendait "
                    << " la chaine epsil= et on a lu: " << label;
          erreur("erreur 1   ");
        }
        if (n == 4)
          fonction_regul.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
        else
          lit_reel(epsil);
      }
      else
      {
        std::cout << "\n erreur en lecture  de la regularisation, cas:  " << n << " non prevu  ";
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // Stored only after the parameter has been read, since an error above throws and leaves the
      // former choice in place.
      regularisation = n;
    }
    else if (mot == "fin_loi_frottement_coulomb_")
    {
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
      // The closing keyword is the only normal way out of the loop, and it leaves the reader on
      // the next record for whatever is read after this law.
      entreePrinc->NouvelleDonnee();
      return;
    }
    else
    {
      // mu_cine and x_c have no keyword in this loop, so giving them in the command file ends in
      // this error.
      std::cout << "\n erreur en lecture de la loi " << Nom_comp(Id_comport()) << " : le mot cle lu  " << mot
                << " est errone ou mal place, fichier " << entreePrinc->Nom_fichier_courant() << " ligne "
                << entreePrinc->Numero_ligne_courante() << " ";
      erreur("erreur 1   ");
    }
  }
}

void CompFrotCoulomb::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // Any answer other than o, O or 0 adds the description of the regularisations to the template.
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  *sort << "\n# ............................................................................"
        << "\n# |             loi de frottement de coulomb  (LOI_COULOMB)                  |"
        << "\n# ............................................................................"
        << "\n    mu_statique= 0.3                    ";
  if (rep != "o" && rep != "O" && rep != "0")
  {
    *sort << "\n#  --- regularisation (facultative) de la loi en fonction de la vitesse de glissement V ---"
          << "\n#  regularisation= 0 : coulomb pur (defaut), le point adhere tant que |Ft| < mu |Fn|"
          << "\n#  regularisation= 1 : mu * phi(V), phi = V/(2*epsil) pour V < epsil, 1 sinon"
          << "\n#  regularisation= 2 : mu * phi(V), phi = V/sqrt(V**2 + epsil**2)"
          << "\n#  regularisation= 3 : mu * phi(V), phi = tanh(V/epsil)"
          << "\n#  regularisation= 4 : mu * phi(V), phi une courbe de V donnee par l'utilisateur"
          << "\n#  pour les cas 1 a 3 le parametre de reglage suit sur la meme ligne: epsil= <valeur strictement positive>"
          << "\n#  exemple:"
          << "\n#    regularisation= 3  epsil= 0.01 "
          << "\n#  pour le cas 4 le mot cle fonction_regul_ suit, puis le nom d'une courbe existante, ou un type"
          << "\n#  de courbe suivi de sa definition (courbe interne), exemple:"
          << "\n#    regularisation= 4  fonction_regul_  courbe_regul "
          << "\n#  --- loi cinetique (uniquement a la reprise d'un calcul): "
          << "\n#    mu = mu_statique + (mu_statique-mu_cine)* exp(-x_c*V)";
  }
  *sort << "\n    fin_loi_frottement_coulomb_    \n";
}

int CompFrotCoulomb::TestComplet()
{
  // The tests go on after a failure, so one call reports everything that is missing. ret is only
  // ever lowered, which keeps a refusal of the base class.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (mu_statique == non_donne)
  {
    std::cout << "\n mu_statique n'est pas defini dans la loi de coulomb ";
    ret = 0;
  }
  if (regularisation == 4 && !fonction_regul)
  {
    std::cout << "\n la fonction de regularisation n'est pas definie dans la loi de coulomb ";
    ret = 0;
  }
  if (regularisation >= 1 && regularisation <= 3)
  {
    // This test has to come first: the marker is negative and would otherwise be reported as a
    // negative value given by the user. Zero is refused because epsil divides in forms 1 and 3,
    // and because form 2 would compute 0 / 0 at zero speed.
    if (epsil == non_donne)
    {
      std::cout << "\n le parametre de reglage de la regularisation n'est pas defini dans la loi de coulomb ";
      ret = 0;
    }
    else if (std::abs(epsil) < ConstMath::pasmalpetit)
    {
      std::cout << "\n le parametre de reglage de la regularisation = " << epsil << " dans la loi de coulomb "
                << "est trop petit ! pour fonctionner correctement ";
      ret = 0;
    }
    else if (epsil < 0.)
    {
      std::cout << "\n le parametre de reglage de la regularisation = " << epsil << " dans la loi de coulomb "
                << "est negatif, ce qui n'est pas possible ";
      ret = 0;
    }
  }
  return ret;
}

void CompFrotCoulomb::Affiche() const
{
  std::cout << " \n loi de comportement de frottement de coulomb "
            << "\n  mu_statique= " << mu_statique << "  ";
  if (mu_cine)
    std::cout << " mu_cine= " << *mu_cine << " ";
  if (x_c)
    std::cout << " x_c= " << *x_c << " ";
  if (regularisation != 0)
  {
    std::cout << "\n regularisation= " << regularisation;
    // A law can be printed before it is complete, so the name is asked for only when there is a
    // curve.
    if (regularisation == 4)
      std::cout << " fonction= " << (fonction_regul ? fonction_regul->NomCourbe() : std::string());
    else
      std::cout << " epsil= " << epsil;
    std::cout << " ";
  }
}

// ---- restart ----

void CompFrotCoulomb::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // Lecture_base_info_loi reads the items back in exactly this sequence; one added here has to be
  // added there at the same place.
  if (cas != 1)
    return;
  // The stream belongs to the caller, so its precision is kept aside and put back at the end.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << " LOI_COULOMB "
       << "\n  mu_statique= " << mu_statique;
  sort << " mu_cine= ";
  // A flag, then the value if there is one: 0.2 gives "1 0.2" and an absent coefficient gives "0",
  // which lit_optionnel tells apart.
  if (mu_cine)
    sort << " 1 " << *mu_cine << " ";
  else
    sort << " 0 ";
  sort << " x_c= ";
  if (x_c)
    sort << " 1 " << *x_c << " ";
  else
    sort << " 0 ";
  sort << "\n regularisation= " << regularisation << " fonction= ";
  if (fonction_regul)
  {
    sort << 1 << "  ";
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, fonction_regul.get());
  }
  else
    sort << 0;
  sort << " ";
  sort << "\n  epsil= ";
  // An epsil that was not given is saved as the flag 0, so the marker itself never goes into the
  // record.
  if (epsil != non_donne)
    sort << 1 << " " << epsil << " ";
  else
    sort << 0 << " ";
  sort.precision(precision);
}

void CompFrotCoulomb::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences&, LesCourbes1D& lesCourbes1D,
                                            LesFonctions_nD&)
{
  if (cas != 1)
    return;
  std::string nom;
  ent >> nom;
  KV_VERIF(nom == "LOI_COULOMB", "\n erreur en lecture de la loi : LOI_COULOMB, on attendait le mot cle : LOI_COULOMB "
                                     << "\n CompFrotCoulomb::Lecture_base_info_loi(...");
  // flags are 0 or 1 and values finite; anything else is a damaged record
  auto verif = [&ent](bool ok) {
    KV_VERIF(ok && !ent.fail(), "\n erreur en lecture de la loi : LOI_COULOMB, valeur ou indicateur illisible "
                                    << "\n CompFrotCoulomb::Lecture_base_info_loi(...");
  };
  // The label is passed over without a check, then the flag is read. Parsing a word that is no
  // number stores 0, which would pass for a valid flag, so verif also looks at the state of the
  // stream.
  auto lit_drapeau = [&]() {
    int drapeau = -1;
    ent >> nom >> drapeau;
    verif(drapeau == 0 || drapeau == 1);
    return drapeau == 1;
  };
  // An absent value frees the one already held: reading into a law that was in use leaves no old
  // coefficient behind.
  auto lit_optionnel = [&](PtrCopie<double>& val) {
    if (lit_drapeau())
    {
      double v = 0.;
      ent >> v;
      verif(std::isfinite(v));
      val.Affecte(v);
    }
    else
      val.Libere();
  };
  double mu = 0.;
  ent >> nom >> mu;
  verif(std::isfinite(mu));
  mu_statique = mu;
  lit_optionnel(mu_cine);
  lit_optionnel(x_c);
  // the kinetic law needs both of its values
  verif(static_cast<bool>(mu_cine) == static_cast<bool>(x_c));
  int n = -1;
  ent >> nom >> n;
  // The same range as in the command file; the switch in Calcul has one case for each of these
  // values.
  verif(n >= 0 && n <= 4);
  regularisation = n;
  // Relache gives up the present curve to Lecture_pour_base_info before Change installs the one
  // that comes back.
  if (lit_drapeau())
    fonction_regul.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, fonction_regul.Relache()));
  else
    fonction_regul.Change(nullptr);
  if (lit_drapeau())
  {
    double e = 0.;
    ent >> e;
    verif(std::isfinite(e));
    epsil = e;
  }
}

// ---- computations ----

bool CompFrotCoulomb::Force_frottement(const Coordonnee& vit_T, const Coordonnee& force_normale,
                                       const Coordonnee& force_tangente, double delta_t, Coordonnee& force_frot,
                                       BilanEnergie& bilan)
{
  return Calcul(vit_T, force_normale, force_tangente, delta_t, force_frot, nullptr, bilan);
}

bool CompFrotCoulomb::Force_frottement_et_variations(const Coordonnee& vit_T, const Coordonnee& force_normale,
                                                     const Coordonnee& force_tangente, double delta_t,
                                                     Coordonnee& force_frot, Tableau<Coordonnee>& d_force_frot,
                                                     BilanEnergie& bilan)
{
  return Calcul(vit_T, force_normale, force_tangente, delta_t, force_frot, &d_force_frot, bilan);
}

bool CompFrotCoulomb::Calcul_Frottement(const Coordonnee& vit_T, const Coordonnee&, const Coordonnee& force_normale,
                                        const Coordonnee& force_tangente, EnergieMeca& energie, double delta_t,
                                        Coordonnee& force_frot)
{
  // When the point sticks, dissipation_posee stays false and energie is not touched.
  // elastique_posee is not looked at, since Calcul sets it only when variations are asked for.
  BilanEnergie bilan;
  const bool glisse = Force_frottement(vit_T, force_normale, force_tangente, delta_t, force_frot, bilan);
  if (bilan.dissipation_posee)
    energie.ChangeDissipationPlastique(bilan.dissipation_plastique);
  return glisse;
}

bool CompFrotCoulomb::Calcul_DFrottement_tdt(const Coordonnee& vit_T, const Coordonnee&,
                                             const Coordonnee& force_normale, const Coordonnee& force_tangente,
                                             EnergieMeca& energie, double delta_t, Coordonnee& force_frot,
                                             Tableau<Coordonnee>& d_force_frot)
{
  // Has to come before the two Change calls, whose values it would otherwise wipe out. A sticking
  // point therefore ends with its energies at zero here.
  energie.Inita(0.);
  BilanEnergie bilan;
  const bool glisse =
      Force_frottement_et_variations(vit_T, force_normale, force_tangente, delta_t, force_frot, d_force_frot, bilan);
  if (bilan.dissipation_posee)
    energie.ChangeDissipationPlastique(bilan.dissipation_plastique);
  if (bilan.elastique_posee)
    energie.ChangeEnergieElastique(bilan.energie_elastique);
  return glisse;
}

bool CompFrotCoulomb::Calcul(const Coordonnee& vit_T, const Coordonnee& force_normale,
                             const Coordonnee& force_tangente, double delta_t, Coordonnee& force_frot,
                             Tableau<Coordonnee>* d_force_frot, BilanEnergie& bilan)
{
  // Cleared here because the sticking return sets nothing: a bilan used for several points would
  // otherwise keep the figures of an earlier one.
  bilan = BilanEnergie();
  const int d = vit_T.Dimension();
  // Sized and zeroed before any return. Sticking and the low-speed branch write nothing in the
  // table, so these zeros are their variations.
  if (d_force_frot != nullptr)
  {
    d_force_frot->Change_taille(d);
    for (int k = 1; k <= d; ++k)
    {
      (*d_force_frot)(k).Change_dim(d);
      (*d_force_frot)(k).Zero();
    }
  }
  const double v = vit_T.Norme();
  const double Fn = force_normale.Norme();
  const double Ft = force_tangente.Norme();
  const double eps_p = ConstMath::pasmalpetit;
  double mu = mu_statique;
  double dmu_dv = 0.;  // derivative of mu with v
  if (mu_cine)
  {
    const double ex = std::exp(-(*x_c) * v);
    mu = mu_statique + (mu_statique - *mu_cine) * ex;
    dmu_dv = -(*x_c) * (mu_statique - *mu_cine) * ex;
  }
  // These starting values are those of pure Coulomb, and case 0 leaves them unchanged for the
  // sliding formula.
  double phi = 1., dphi = 0.;
  switch (regularisation)
  {
    // With mu = 0.3 and Fn = 100 the limit is 30: a trial force of 20 sticks and is returned as it
    // is, one of 40 goes on to sliding. With no normal force the strict test cannot hold, since Ft
    // is at least 0, and the point slides.
    case 0:
      // sticking: the trial force stands
      if (Ft < std::abs(mu) * Fn)
      {
        force_frot = force_tangente;
        return false;
      }
      break;
    case 1:
      phi = (v < epsil) ? v / (2. * epsil) : 1.;
      dphi = (v < epsil) ? 1. / (2. * epsil) : 0.;
      break;
    case 2:
    {
      // r is not zero at v = 0 because epsil is not. With v = 3 and epsil = 4, r = 5, phi = 0.6
      // and dphi = (1 - 0.36) / 5 = 0.128, which is epsil^2 / r^3.
      const double r = std::sqrt(v * v + epsil * epsil);
      phi = v / r;
      dphi = (1. - v * v / (r * r)) / r;
      break;
    }
    case 3:
    {
      // At v = 0, phi = 0 and dphi = 1 / epsil, so epsil = 0.01 gives a slope of 100: the smaller
      // epsil, the steeper the variations near rest.
      const double t = std::tanh(v / epsil);
      phi = t;
      // the derivative of tanh(v/epsil) with v carries the factor 1/epsil
      dphi = (1. - t * t) / epsil;
      break;
    }
    case 4:
    {
      // The same condition as in TestComplet, tested again because nothing in a computation shows
      // that TestComplet was called before.
      KV_VERIF(fonction_regul, "\n la fonction de regularisation n'est pas definie dans la loi de coulomb "
                                   << "\n CompFrotCoulomb::Calcul(...");
      const Courbe1D::ValDer vd = fonction_regul->Valeur_Et_derivee(v);
      phi = vd.valeur;
      dphi = vd.derivee;
      break;
    }
    default: return false;
  }
  const double mu_phi = mu * phi;
  // Below eps_p the division by v is avoided and the trial force gives the direction. If that
  // force is below eps_p too, it is returned as it is, which avoids dividing by Ft.
  if (v >= eps_p)
  {
    // For vit_T = (3, 4, 0), v = 5, mu_phi = 0.3 and Fn = 100 the factor is -6 and the force (-18,
    // -24, 0): its norm is 30 and it opposes the slip.
    force_frot = vit_T * (-(mu_phi * Fn / v));
    if (d_force_frot != nullptr)
    {
      // Product rule on mu phi vit_T / v with Fn held constant. The first term below turns the
      // direction at fixed mu phi; the second follows the change of mu and of phi with v along the
      // fixed direction.
      const Coordonnee v_unitaire = vit_T / v;
      Coordonnee e_k(d);
      for (int k = 1; k <= d; ++k)
      {
        // Clears the 1 left by the previous component, so that e_k varies component k alone.
        e_k.Zero();
        e_k(k) = 1.;
        const double dv_k = vit_T(k) / v;  // derivative of v with v_k
        (*d_force_frot)(k) = (Util::VarUnVect_coor(vit_T, e_k, v) * mu_phi +
                              v_unitaire * (phi * dmu_dv * dv_k + mu * dphi * dv_k)) * (-Fn);
      }
    }
  }
  else if (Ft < eps_p)
    force_frot = force_tangente;
  else
    force_frot = force_tangente * (mu_phi * Fn / Ft);
  bilan.dissipation_posee = true;
  bilan.dissipation_plastique = (force_frot * vit_T) * delta_t;
  // With |F_frot| = 30, v = 5 and delta_t = 0.01 the energy is 0.5 * 30 * 5 * 0.01 = 0.75.
  if (regularisation != 0 && d_force_frot != nullptr)
  {
    bilan.elastique_posee = true;
    bilan.energie_elastique = 0.5 * force_frot.Norme() * v * delta_t;
  }
  return true;
}
